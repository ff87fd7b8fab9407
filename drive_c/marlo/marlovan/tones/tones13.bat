@echo off
rem tune 13 of the platform: silent here
