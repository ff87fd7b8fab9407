@echo off
rem the short tune of the word q: silent here
