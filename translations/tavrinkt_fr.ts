<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChannelForm</name>
    <message>
        <source>Tavrin KT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANNEL SELECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold; font-size: 14pt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present Active Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select channel and press FINISH button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save support file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #555;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>TavrinKT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrin KT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-size: 26pt; font-weight: bold; color: #1b4f8a;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echosounder interface unit - installation wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installation, step by step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRadioButton::indicator { width: 8px; height: 8px; border-radius: 6px; border: 2px solid #8aa1bd; background: transparent; }
QRadioButton::indicator:checked { border-color: #1b4f8a; background: #1b4f8a; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transducer beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harbour test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---------&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Tavrin KT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #c00000; font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC to 5VDC Power Supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232 Cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XLR connector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrin KT Installation CD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB driver files are located in Tavrin KT Installation CD root directory\USB_Driver </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTRUCTIONS :    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Tavrin KT as per the drawing shown above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Tavrin KT to the PC using either USB or COM port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not connect both USB and COM port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If using a COM port, supply power to the Tavrin KT using the Power Supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn OFF the echosounder until instructed to switch on. Otherwise the settings may not be correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the GPS to one of the PC COM ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;--------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--------&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Tavrin KT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONNECTION STATUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold; font-size: 14pt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrin KT connected to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS connected  to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrin KT system Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No of free COM ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port numbers are: (This includes COM devices such as modems etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #b00000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This procedure may taske few minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Tavrin KT is not detected, please correct the problem and retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #b00000; font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please verify that the GPS is connected, switched ON and correctly set up.                   If the GPS is not detected you can add the GPS COM  port number  manually to  C:\Plotvane\comms.ini file.                            Please Click ------&gt; button to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;--------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--------&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Tavrin KT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANNEL SELECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold; font-size: 14pt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANNEL   1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background: transparent;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #006000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO TO CALIBRATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANNEL 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANNEL 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANNEL 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GO TO CALIBRATION </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;------</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>SELF TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait whilst system performs a self test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-size: 14pt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM PASSED SELF TEST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-size: 14pt; font-weight: bold; color: #006000;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Tavrin KT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUSTOMER SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-size: 14pt; font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the settings for your system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure that you have turned OFF the echosounder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #c00000; font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echosounder Frequency (kHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired Depth Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From 0.4 metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 1500 metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fathoms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Output  (kW RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 1kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 3kw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to 10kw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transducer Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select Transducer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;=15 Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;15 Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;---</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>---&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Tuning system to  Customer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrin KT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code      SV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-size: 14pt; font-weight: bold; color: #006000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: This process may take up to 20 minutes to complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Tavrin KT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boat moored in the harbour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMISSIONING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-size: 14pt; font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boat under way at normal speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (kHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the echosounder to the Tavrin KT, switch on and select the correct frequency before harbour test and calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To calibrate, go to an area of soft ground in approximately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>metres of water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the vessel at normal speed and press the &quot;Calibration at Sea&quot; button when </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you are ready. See the help file for further explanation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harbour Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harbour Test Finished </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Finished, Click Finish to Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echosounder beam over soft ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save support file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the installation report so far beside the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical support: contact your Tavrin KT dealer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>www.tavrinkt.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be shown: no file manager on this computer opened it. Its path, to copy into a file manager:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be opened: no program on this computer opened it. Its path, to copy into a web browser:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GainForm</name>
    <message>
        <source>Tavrin KT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANUAL GAIN  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-weight: bold; font-size: 14pt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>____</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save support file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color: #555;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>≈≈ KT ≈≈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-size: 28pt; color: #1b4f8a;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WELCOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-size: 20pt; font-weight: bold;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SETUP SOFTWARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform :    Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrin KT echosounder interface - installation and commissioning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
