@echo off
rem the zavel tune: silent here
