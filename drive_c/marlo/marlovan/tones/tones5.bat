@echo off
rem tune 5 of the platform: silent here
