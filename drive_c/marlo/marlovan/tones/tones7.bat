@echo off
rem tune 7 of the platform: silent here
