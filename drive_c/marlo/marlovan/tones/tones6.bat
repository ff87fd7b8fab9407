@echo off
rem tune 6 of the platform: silent here
