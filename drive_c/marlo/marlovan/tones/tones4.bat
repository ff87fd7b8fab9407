@echo off
rem tune 4 of the platform: silent here
