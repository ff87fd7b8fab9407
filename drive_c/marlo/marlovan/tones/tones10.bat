@echo off
rem tune 10 of the platform: silent here
