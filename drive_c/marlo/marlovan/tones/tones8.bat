@echo off
rem tune 8 of the platform: silent here
