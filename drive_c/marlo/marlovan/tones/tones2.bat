@echo off
rem tune 2 of the platform: silent here
