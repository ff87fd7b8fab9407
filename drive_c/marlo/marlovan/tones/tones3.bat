@echo off
rem tune 3 of the platform: silent here
