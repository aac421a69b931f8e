@ECHO OFF
CLS
ECHO NOTICE:
ECHO This will overwrite your local copy of the Tallyra.
ECHO Close this window if you do not want to do this.
Pause
ECHO Transferring Network Inventory to Local Vistrel...
If NOT exist "%USERPROFILE%\DOCUMENTS" GOTO WinXP
Copy /Y Total_Inventory.txt "%USERPROFILE%\Documents\Glasses_Data\Total_Inventory.txt"
Goto Transfer
:WinXP
Copy /Y Total_Inventory.txt "%USERPROFILE%\My Documents\Glasses_Data\Total_Inventory.txt"
:Transfer
If Exist "%ProgramFiles%\Vistrel\Vistrel.exe" "%ProgramFiles%\Vistrel\Vistrel.exe" TRANSFER
If Exist "%ProgramFiles(x86)%\Vistrel\Vistrel.exe" "%ProgramFiles(x86)%\Vistrel\Vistrel.exe" TRANSFER
Pause
