@echo off
rem tune 9 of the platform: silent here
