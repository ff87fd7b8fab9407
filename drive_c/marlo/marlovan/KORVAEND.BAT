@echo off
rem the exit batch file: it takes the place of KORVA871 after r or w
