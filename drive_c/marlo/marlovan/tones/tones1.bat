@echo off
rem tune 1 of the platform: silent here
