@echo off
rem tune 12 of the platform: silent here
