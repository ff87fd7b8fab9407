@echo off
rem tune 14 of the platform: silent here
