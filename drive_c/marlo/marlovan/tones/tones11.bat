@echo off
rem tune 11 of the platform: silent here
