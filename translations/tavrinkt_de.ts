<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChannelForm</name>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>CHANNEL SELECTION</source>
        <translation>KANALAUSWAHL</translation>
    </message>
    <message>
        <source>Present Active Channel</source>
        <translation>Derzeit aktiver Kanal</translation>
    </message>
    <message>
        <source>Please select channel and press FINISH button</source>
        <translation>Wählen Sie den Kanal und drücken Sie FERTIG</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Save support file...</source>
        <translation>Support-Datei speichern...</translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation>Packt Log, Leitungsprotokoll, Berichte und Einstellungen für den Support in eine .zip</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FERTIG</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>TavrinKT</source>
        <translation>TavrinKT</translation>
    </message>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>Echosounder interface unit - installation wizard</source>
        <translation>Echolot-Schnittstelle - Installationsassistent</translation>
    </message>
    <message>
        <source>The installation, step by step</source>
        <translation>Die Installation Schritt für Schritt</translation>
    </message>
    <message>
        <source>Connect the unit</source>
        <translation>Gerät anschließen</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Stromversorgung</translation>
    </message>
    <message>
        <source>Connect the GPS</source>
        <translation>GPS anschließen</translation>
    </message>
    <message>
        <source>Find the unit</source>
        <translation>Gerät suchen</translation>
    </message>
    <message>
        <source>Choose a channel</source>
        <translation>Kanal wählen</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Customer settings</source>
        <translation>Kundeneinstellungen</translation>
    </message>
    <message>
        <source>Depth range</source>
        <translation>Tiefenbereich</translation>
    </message>
    <message>
        <source>Transducer beam</source>
        <translation>Schwingerkeule</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Abstimmung</translation>
    </message>
    <message>
        <source>Harbour test</source>
        <translation>Hafentest</translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation>Kalibrierung auf See</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>---------&gt;</source>
        <translation>---------&gt;</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>Connection drawing</source>
        <translation>Anschlussplan</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>AC to 5VDC Power Supply</source>
        <translation>Netzteil AC auf 5VDC</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>USB cable</source>
        <translation>USB-Kabel</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>RS232 Cable</source>
        <translation>RS232-Kabel</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>XLR connector</source>
        <translation>XLR-Stecker</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Tavrin KT Installation CD</source>
        <translation>Tavrin KT Installations-CD</translation>
    </message>
    <message>
        <source>USB driver files are located in Tavrin KT Installation CD root directory\USB_Driver </source>
        <translation>Die USB-Treiber finden Sie auf der Tavrin KT Installations-CD unter \USB_Driver </translation>
    </message>
    <message>
        <source>INSTRUCTIONS :    </source>
        <translation>ANLEITUNG:    </translation>
    </message>
    <message>
        <source>Connect Tavrin KT as per the drawing shown above.</source>
        <translation>Schließen Sie Tavrin KT wie oben gezeigt an.</translation>
    </message>
    <message>
        <source>Connect Tavrin KT to the PC using either USB or COM port.</source>
        <translation>Verbinden Sie Tavrin KT per USB oder COM-Port mit dem PC.</translation>
    </message>
    <message>
        <source>Do not connect both USB and COM port</source>
        <translation>Nicht USB und COM-Port zugleich anschließen</translation>
    </message>
    <message>
        <source>If using a COM port, supply power to the Tavrin KT using the Power Supply</source>
        <translation>Bei Anschluss über COM-Port versorgen Sie Tavrin KT über das Netzteil</translation>
    </message>
    <message>
        <source>Turn OFF the echosounder until instructed to switch on. Otherwise the settings may not be correct.</source>
        <translation>Lassen Sie das Echolot AUS, bis Sie zum Einschalten aufgefordert werden. Sonst stimmen die Einstellungen evtl. nicht.</translation>
    </message>
    <message>
        <source>Connect the GPS to one of the PC COM ports</source>
        <translation>Schließen Sie das GPS an einen COM-Port des PCs an</translation>
    </message>
    <message>
        <source>&lt;--------</source>
        <translation>&lt;--------</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>--------&gt;</source>
        <translation>--------&gt;</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>CONNECTION STATUS</source>
        <translation>VERBINDUNGSSTATUS</translation>
    </message>
    <message>
        <source>Tavrin KT connected to</source>
        <translation>Tavrin KT angeschlossen an</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Warten...</translation>
    </message>
    <message>
        <source>GPS connected  to</source>
        <translation>GPS angeschlossen an</translation>
    </message>
    <message>
        <source>Tavrin KT system Type</source>
        <translation>Tavrin KT Systemtyp</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Versionsnummer</translation>
    </message>
    <message>
        <source>No of free COM ports</source>
        <translation>Anzahl freier COM-Ports</translation>
    </message>
    <message>
        <source>-----</source>
        <translation>-----</translation>
    </message>
    <message>
        <source>Port numbers are: (This includes COM devices such as modems etc.)</source>
        <translation>Portnummern: (einschließlich COM-Geräten wie Modems usw.)</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>This procedure may taske few minutes.</source>
        <translation>Dies kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Hinweis: </translation>
    </message>
    <message>
        <source>If Tavrin KT is not detected, please correct the problem and retry</source>
        <translation>Wird Tavrin KT nicht erkannt, beheben Sie das Problem und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>WARNING :</source>
        <translation>ACHTUNG:</translation>
    </message>
    <message>
        <source>Please verify that the GPS is connected, switched ON and correctly set up.                   If the GPS is not detected you can add the GPS COM  port number  manually to  C:\Plotvane\comms.ini file.                            Please Click ------&gt; button to proceed.</source>
        <translation>Prüfen Sie, ob das GPS angeschlossen, eingeschaltet und richtig eingestellt ist.                   Wird das GPS nicht erkannt, können Sie seine COM-Portnummer von Hand in die Datei  C:\Plotvane\comms.ini eintragen.                            Klicken Sie auf ------&gt;, um fortzufahren.</translation>
    </message>
    <message>
        <source>&lt;--------</source>
        <translation>&lt;--------</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>--------&gt;</source>
        <translation>--------&gt;</translation>
    </message>
    <message>
        <source>1 Channel Fishing System</source>
        <translation>1-Kanal-Fischereisystem</translation>
    </message>
    <message>
        <source>2 Channel Survey System</source>
        <translation>2-Kanal-Vermessungssystem</translation>
    </message>
    <message>
        <source>4 Channel Survey System</source>
        <translation>4-Kanal-Vermessungssystem</translation>
    </message>
    <message>
        <source>No COM port could be opened, so no Tavrin KT was asked. Check that the unit has power and its cable is plugged in at both ends, and that the port map in %1 names the device of each COM port. Then press &lt;-------- and --------&gt; to search again.</source>
        <translation>Kein COM-Port ließ sich öffnen, daher wurde kein Tavrin KT abgefragt. Prüfen Sie, ob das Gerät Strom hat und sein Kabel an beiden Enden steckt und ob die Port-Zuordnung in %1 für jeden COM-Port das Gerät nennt. Drücken Sie dann &lt;-------- und --------&gt;, um erneut zu suchen.</translation>
    </message>
    <message>
        <source>No Tavrin KT answered on %1. Check that the unit has power and its cable is plugged in at both ends, and that the port map in %2 names the device of each COM port. Then press &lt;-------- and --------&gt; to search again.</source>
        <translation>An %1 hat kein Tavrin KT geantwortet. Prüfen Sie, ob das Gerät Strom hat und sein Kabel an beiden Enden steckt und ob die Port-Zuordnung in %2 für jeden COM-Port das Gerät nennt. Drücken Sie dann &lt;-------- und --------&gt;, um erneut zu suchen.</translation>
    </message>
    <message>
        <source>%1

The tools read the unit&apos;s port from this file. Make the folder writable, then press -------&gt; again.</source>
        <translation>%1

Die Hilfsprogramme lesen den Port des Geräts aus dieser Datei. Machen Sie den Ordner beschreibbar und drücken Sie dann erneut --------&gt;.</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>CHANNEL SELECTION</source>
        <translation>KANALAUSWAHL</translation>
    </message>
    <message>
        <source>CHANNEL   1</source>
        <translation>KANAL   1</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Already calibrated</source>
        <translation>Bereits kalibriert</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>EINSTELLEN</translation>
    </message>
    <message>
        <source>GO TO CALIBRATION</source>
        <translation>ZUR KALIBRIERUNG</translation>
    </message>
    <message>
        <source>CHANNEL 2</source>
        <translation>KANAL 2</translation>
    </message>
    <message>
        <source>CHANNEL 3</source>
        <translation>KANAL 3</translation>
    </message>
    <message>
        <source>CHANNEL 4</source>
        <translation>KANAL 4</translation>
    </message>
    <message>
        <source>GO TO CALIBRATION </source>
        <translation>ZUR KALIBRIERUNG </translation>
    </message>
    <message>
        <source>Active Channel</source>
        <translation>Aktiver Kanal</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>&lt;------</source>
        <translation>&lt;------</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Active channel number read outof range.Active Channel reset to 1,Please RESTART KT and click OK</source>
        <translation>Die gelesene Nummer des aktiven Kanals ist ungültig. Aktiver Kanal auf 1 zurückgesetzt. Bitte starten Sie KT neu und klicken Sie auf OK.</translation>
    </message>
    <message>
        <source>Can&apos;t find</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>SELF TEST</source>
        <translation>SELBSTTEST</translation>
    </message>
    <message>
        <source>Please wait whilst system performs a self test</source>
        <translation>Bitte warten, das System führt einen Selbsttest durch</translation>
    </message>
    <message>
        <source>SYSTEM PASSED SELF TEST</source>
        <translation>SYSTEM-SELBSTTEST BESTANDEN</translation>
    </message>
    <message>
        <source>Register %1 (%2) cannot be loaded: %3 has no value. Check the tuning database. Nothing has been sent to the unit.</source>
        <translation>Register %1 (%2) kann nicht geladen werden: %3 hat keinen Wert. Prüfen Sie die Abstimmungsdatenbank. An das Gerät wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Register %1 (%2) cannot be loaded with the value %3 (%4): it must be a whole number from 0 to %5. Nothing has been sent to the unit.</source>
        <translation>Register %1 (%2) kann nicht mit dem Wert %3 (%4) geladen werden: Er muss eine ganze Zahl von 0 bis %5 sein. An das Gerät wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The self test cannot start: the tuning database cannot be read (%1).</source>
        <translation>Der Selbsttest kann nicht starten: Die Abstimmungsdatenbank ist nicht lesbar (%1).</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, but the register values the self test has loaded stay in its working memory until it is switched off. The unit is let go.</source>
        <translation>Im Gerät wird nichts gespeichert, aber die vom Selbsttest geladenen Registerwerte bleiben bis zum Ausschalten in seinem Arbeitsspeicher. Das Gerät wird freigegeben.</translation>
    </message>
    <message>
        <source>The Tavrin KT did not answer the self test measurements, so the self test has not passed. Check that the unit is powered and its cable is plugged in, then choose the channel again.</source>
        <translation>Tavrin KT hat auf die Messungen des Selbsttests nicht geantwortet, der Selbsttest ist also nicht bestanden. Prüfen Sie, ob das Gerät Strom hat und sein Kabel steckt, und wählen Sie dann den Kanal erneut.</translation>
    </message>
    <message>
        <source>The Tavrin KT answered the self test measurements, but not one answer was a reading (the log shows what it sent), so the self test has not passed. Check the cable and that the port is the unit&apos;s, then choose the channel again.</source>
        <translation>Tavrin KT hat auf die Messungen des Selbsttests geantwortet, aber keine Antwort war ein Messwert (das Log zeigt, was es gesendet hat). Der Selbsttest ist also nicht bestanden. Prüfen Sie das Kabel und ob der Port zum Gerät gehört, und wählen Sie dann den Kanal erneut.</translation>
    </message>
    <message>
        <source>TimeOut,Please restart KT and click OK </source>
        <translation>Zeitüberschreitung. Bitte starten Sie KT neu und klicken Sie auf OK.</translation>
    </message>
    <message>
        <source>The self test is still running. Stop it now?</source>
        <translation>Der Selbsttest läuft noch. Jetzt abbrechen?</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>nicht gestartet: %1</translation>
    </message>
    <message>
        <source>the unit answered no measurement command</source>
        <translation>das Gerät hat auf keinen Messbefehl geantwortet</translation>
    </message>
    <message>
        <source>no measurement reply of the unit was a reading</source>
        <translation>keine Messantwort des Geräts war ein Messwert</translation>
    </message>
    <message>
        <source>the unit answered the measurements</source>
        <translation>das Gerät hat auf die Messungen geantwortet</translation>
    </message>
    <message>
        <source>timed out: the unit did not finish the self test</source>
        <translation>Zeitüberschreitung: das Gerät hat den Selbsttest nicht beendet</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>CUSTOMER SETTINGS</source>
        <translation>KUNDENEINSTELLUNGEN</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <translation>ANLEITUNG</translation>
    </message>
    <message>
        <source>Please enter the settings for your system</source>
        <translation>Bitte geben Sie die Einstellungen Ihres Systems ein</translation>
    </message>
    <message>
        <source>Make sure that you have turned OFF the echosounder</source>
        <translation>Stellen Sie sicher, dass das Echolot AUSGESCHALTET ist</translation>
    </message>
    <message>
        <source>Channel Selected</source>
        <translation>Gewählter Kanal</translation>
    </message>
    <message>
        <source>Echosounder Frequency (kHz)</source>
        <translation>Echolot-Frequenz (kHz)</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Other Freq</source>
        <translation>Andere Freq.</translation>
    </message>
    <message>
        <source>Desired Depth Range</source>
        <translation>Gewünschter Tiefenbereich</translation>
    </message>
    <message>
        <source>Minimum Depth</source>
        <translation>Mindesttiefe</translation>
    </message>
    <message>
        <source>From 0.4 metres</source>
        <translation>Ab 0.4 Meter</translation>
    </message>
    <message>
        <source>Maximum Depth</source>
        <translation>Maximaltiefe</translation>
    </message>
    <message>
        <source>Up to 1500 metres</source>
        <translation>Bis 1500 Meter</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Fathoms</source>
        <translation>Faden</translation>
    </message>
    <message>
        <source>Power Output  (kW RMS)</source>
        <translation>Sendeleistung  (kW RMS)</translation>
    </message>
    <message>
        <source>Up to 1kW</source>
        <translation>Bis 1kW</translation>
    </message>
    <message>
        <source>Up to 3kw</source>
        <translation>Bis 3kW</translation>
    </message>
    <message>
        <source>Up to 10kw</source>
        <translation>Bis 10kW</translation>
    </message>
    <message>
        <source>Transducer Type</source>
        <translation>Schwingertyp</translation>
    </message>
    <message>
        <source>Please select Transducer</source>
        <translation>Wählen Sie den Schwinger</translation>
    </message>
    <message>
        <source>&lt;=15 Degrees</source>
        <translation>&lt;=15 Grad</translation>
    </message>
    <message>
        <source>&gt;15 Degrees</source>
        <translation>&gt;15 Grad</translation>
    </message>
    <message>
        <source>&lt;---</source>
        <translation>&lt;---</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>---&gt;</source>
        <translation>---&gt;</translation>
    </message>
    <message>
        <source>Please select your EchoSounder Frequency</source>
        <translation>Bitte wählen Sie die Frequenz Ihres Echolots</translation>
    </message>
    <message>
        <source>Please Enter your echosounder frequency</source>
        <translation>Bitte geben Sie die Frequenz Ihres Echolots ein</translation>
    </message>
    <message>
        <source>Please Enter Proper frequency number </source>
        <translation>Bitte geben Sie die Frequenz als gültige Zahl ein</translation>
    </message>
    <message>
        <source>Enter Valid Frequency Between 20 to 255 KHZ</source>
        <translation>Geben Sie eine gültige Frequenz von 20 bis 255 kHz ein</translation>
    </message>
    <message>
        <source>Please Enter Min Depth </source>
        <translation>Bitte geben Sie die Mindesttiefe ein</translation>
    </message>
    <message>
        <source>Please Enter Proper MinimumDepth number </source>
        <translation>Bitte geben Sie die Mindesttiefe als gültige Zahl ein</translation>
    </message>
    <message>
        <source>Please Enter valid Min Depth (atleast 0.4 meters or more )</source>
        <translation>Bitte geben Sie eine gültige Mindesttiefe ein (mindestens 0.4 Meter)</translation>
    </message>
    <message>
        <source>Frequency not in Limits of 20 to 255khz</source>
        <translation>Frequenz nicht im Bereich 20 bis 255 kHz</translation>
    </message>
    <message>
        <source>Minimum Depth not &gt; 0.4m</source>
        <translation>Mindesttiefe nicht &gt; 0.4m</translation>
    </message>
    <message>
        <source>Minimum depth is too shallow for  these settings</source>
        <translation>Mindesttiefe ist für diese Einstellungen zu gering</translation>
    </message>
    <message>
        <source>Minimum depth is too Deep for  these settings</source>
        <translation>Mindesttiefe ist für diese Einstellungen zu groß</translation>
    </message>
    <message>
        <source>Found Some error in Values Selected, Please Try again</source>
        <translation>Fehler in den gewählten Werten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The echosounder frequency &quot;%1&quot; is not a number. Please choose the frequency from the list, or choose Other and type it in kHz in the Other Freq box.</source>
        <translation>Die Echolot-Frequenz „%1“ ist keine Zahl. Wählen Sie die Frequenz aus der Liste, oder wählen Sie „Other“ und geben Sie sie in kHz im Feld „Andere Freq.“ ein.</translation>
    </message>
    <message>
        <source>Please Select Frequency</source>
        <translation>Frequenz wählen</translation>
    </message>
    <message>
        <source>%1

The frequency list stays empty: type the echosounder frequency in kHz.</source>
        <translation>%1

Die Frequenzliste bleibt leer: Geben Sie die Frequenz des Echolots in kHz ein.</translation>
    </message>
    <message>
        <source>Fathom</source>
        <translation>Faden</translation>
    </message>
    <message>
        <source>up to 1 KW</source>
        <translation>bis 1 kW</translation>
    </message>
    <message>
        <source>up to 3 KW</source>
        <translation>bis 3 kW</translation>
    </message>
    <message>
        <source>up to 10 KW</source>
        <translation>bis 10 kW</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>wide</source>
        <translation>breit</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Tuning system to  Customer settings</source>
        <translation>Abstimmung auf die Kundeneinstellungen</translation>
    </message>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>Selected Frequency</source>
        <translation>Gewählte Frequenz</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Code      SV</source>
        <translation>Code      SV</translation>
    </message>
    <message>
        <source>999</source>
        <translation>999</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Filter1</source>
        <translation>Filter1</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Abstimmung</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Filter2</source>
        <translation>Filter2</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Note: This process may take up to 20 minutes to complete</source>
        <translation>Hinweis: Dieser Vorgang kann bis zu 20 Minuten dauern</translation>
    </message>
    <message>
        <source>Customer Information .Caliculated Q not Perfectly matching DB Qvalue.click ok </source>
        <translation>Kundeninformation: Der berechnete Q-Wert weicht vom Q-Wert der Datenbank ab. Klicken Sie auf OK.</translation>
    </message>
    <message>
        <source>Tuning Finished</source>
        <translation>Abstimmung beendet</translation>
    </message>
    <message>
        <source>Tuning cannot start: the tuning database cannot be read (%1).</source>
        <translation>Die Abstimmung kann nicht starten: Die Abstimmungsdatenbank ist nicht lesbar (%1).</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, unless the tuning is already storing its result (that is then finished). The register values and filter settings loaded so far stay in its working memory until it is switched off. The unit is let go.</source>
        <translation>Im Gerät wird nichts gespeichert, außer die Abstimmung speichert gerade ihr Ergebnis (das wird dann noch abgeschlossen). Die bisher geladenen Registerwerte und Filtereinstellungen bleiben bis zum Ausschalten in seinem Arbeitsspeicher. Das Gerät wird freigegeben.</translation>
    </message>
    <message>
        <source>TimeOut,no response from Tavrin KT ,Please Try again</source>
        <translation>Zeitüberschreitung: keine Antwort von Tavrin KT. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The tuning is still running. Stop it now?</source>
        <translation>Die Abstimmung läuft noch. Jetzt abbrechen?</translation>
    </message>
    <message>
        <source>no reply at %1 positions in a row of the tuning sweep of filter %2</source>
        <translation>keine Antwort an %1 Positionen nacheinander beim Abstimmdurchlauf von Filter %2</translation>
    </message>
    <message>
        <source>no reply at %1 positions in a row of the response sweep of filter %2</source>
        <translation>keine Antwort an %1 Positionen nacheinander beim Antwortdurchlauf von Filter %2</translation>
    </message>
    <message>
        <source>no reply at the end of the tuning sweep of filter %1</source>
        <translation>keine Antwort am Ende des Abstimmdurchlaufs von Filter %1</translation>
    </message>
    <message>
        <source>no reply at the end of the response sweep of filter %1</source>
        <translation>keine Antwort am Ende des Antwortdurchlaufs von Filter %1</translation>
    </message>
    <message>
        <source>no readable RF amplitude reply in the whole tuning sweep of filter %1</source>
        <translation>keine lesbare HF-Amplitude im ganzen Abstimmdurchlauf von Filter %1</translation>
    </message>
    <message>
        <source>no readable RF amplitude reply in the whole response sweep of filter %1</source>
        <translation>keine lesbare HF-Amplitude im ganzen Antwortdurchlauf von Filter %1</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>Boat moored in the harbour</source>
        <translation>Boot im Hafen festgemacht</translation>
    </message>
    <message>
        <source>COMMISSIONING</source>
        <translation>INBETRIEBNAHME</translation>
    </message>
    <message>
        <source>Boat under way at normal speed</source>
        <translation>Boot in normaler Fahrt</translation>
    </message>
    <message>
        <source>Frequency (kHz)</source>
        <translation>Frequenz (kHz)</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <translation>ANLEITUNG</translation>
    </message>
    <message>
        <source>Connect the echosounder to the Tavrin KT, switch on and select the correct frequency before harbour test and calibration</source>
        <translation>Schließen Sie das Echolot an Tavrin KT an, schalten Sie es ein und wählen Sie vor Hafentest und Kalibrierung die richtige Frequenz</translation>
    </message>
    <message>
        <source>To calibrate, go to an area of soft ground in approximately</source>
        <translation>Fahren Sie zum Kalibrieren über weichen Grund bei etwa</translation>
    </message>
    <message>
        <source> 4</source>
        <translation> 4</translation>
    </message>
    <message>
        <source>metres of water.</source>
        <translation>Metern Wassertiefe.</translation>
    </message>
    <message>
        <source>Run the vessel at normal speed and press the &quot;Calibration at Sea&quot; button when </source>
        <translation>Fahren Sie mit normaler Geschwindigkeit und drücken Sie „Kalibrierung auf See“, </translation>
    </message>
    <message>
        <source>you are ready. See the help file for further explanation.</source>
        <translation>sobald Sie bereit sind. Mehr dazu in der Hilfe.</translation>
    </message>
    <message>
        <source>Harbour Test</source>
        <translation>Hafentest</translation>
    </message>
    <message>
        <source>Harbour Test Finished </source>
        <translation>Hafentest beendet </translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation>Kalibrierung auf See</translation>
    </message>
    <message>
        <source>Calibration Finished, Click Finish to Complete</source>
        <translation>Kalibrierung beendet. Klicken Sie auf „Fertig“.</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>&lt;----</source>
        <translation>&lt;----</translation>
    </message>
    <message>
        <source>Echosounder beam over soft ground</source>
        <translation>Echolotkeule über weichem Grund</translation>
    </message>
    <message>
        <source>Save support file...</source>
        <translation>Support-Datei speichern...</translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation>Packt Log, Leitungsprotokoll, Berichte und Einstellungen für den Support in eine .zip</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Write the installation report so far beside the log</source>
        <translation>Schreibt den bisherigen Installationsbericht neben die Logdatei</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Technical support: contact your Tavrin KT dealer</source>
        <translation>Technischer Support: Ihr Tavrin KT Händler</translation>
    </message>
    <message>
        <source>www.tavrinkt.example</source>
        <translation>www.tavrinkt.example</translation>
    </message>
    <message>
        <source>The folder could not be shown: no file manager on this computer opened it. Its path, to copy into a file manager:
%1</source>
        <translation>Der Ordner ließ sich nicht anzeigen: Kein Dateimanager auf diesem Computer hat ihn geöffnet. Pfad zum Kopieren in einen Dateimanager:
%1</translation>
    </message>
    <message>
        <source>The report could not be opened: no program on this computer opened it. Its path, to copy into a web browser:
%1</source>
        <translation>Der Bericht ließ sich nicht öffnen: Kein Programm auf diesem Computer hat ihn geöffnet. Pfad zum Kopieren in einen Webbrowser:
%1</translation>
    </message>
    <message>
        <source>Measuring the data-line interval (%1 of %2)</source>
        <translation>Datenzeilen-Intervall wird gemessen (%1 von %2)</translation>
    </message>
    <message>
        <source>Gain search: gain %1, %2 of %3 lines</source>
        <translation>Verstärkungssuche: %1, %2 von %3 Zeilen</translation>
    </message>
    <message>
        <source>Calibration set to max gain</source>
        <translation>Kalibrierung: max. Verstärkung</translation>
    </message>
    <message>
        <source>Matching TXP: try %1, TXP %2</source>
        <translation>TXP-Abgleich: Versuch %1, TXP %2</translation>
    </message>
    <message>
        <source>Matching TXP: try %1, no TXP reply</source>
        <translation>TXP-Abgleich: Versuch %1, keine TXP-Antwort</translation>
    </message>
    <message>
        <source>TXP set to Default</source>
        <translation>TXP auf Standardwert gesetzt</translation>
    </message>
    <message>
        <source>Calibration finished: gain %1, TxIC %2</source>
        <translation>Kalibrierung beendet: Verstärkung %1, TxIC %2</translation>
    </message>
    <message>
        <source>The installation is complete.

The report of this installation is saved as
%1
in the folder
%2</source>
        <translation>Die Installation ist abgeschlossen.

Der Bericht dieser Installation ist gespeichert als
%1
im Ordner
%2</translation>
    </message>
    <message>
        <source>The wizard ends without a calibration stored in the unit.

The report of this installation is saved as
%1
in the folder
%2</source>
        <translation>Der Assistent endet, ohne dass eine Kalibrierung im Gerät gespeichert ist.

Der Bericht dieser Installation ist gespeichert als
%1
im Ordner
%2</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Ordner zeigen</translation>
    </message>
    <message>
        <source>The installation is complete.

Its report could not be saved; the log %1 keeps every step.</source>
        <translation>Die Installation ist abgeschlossen.

Ihr Bericht konnte nicht gespeichert werden; das Log %1 enthält jeden Schritt.</translation>
    </message>
    <message>
        <source>The wizard ends without a calibration stored in the unit.

Its report could not be saved; the log %1 keeps every step.</source>
        <translation>Der Assistent endet, ohne dass eine Kalibrierung im Gerät gespeichert ist.

Der Bericht konnte nicht gespeichert werden; das Log %1 enthält jeden Schritt.</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, and it is let go as it was before.</source>
        <translation>Im Gerät wird nichts gespeichert, und es wird unverändert freigegeben.</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, but the gimbal gain and transmit current set so far stay in its working memory until it is switched off. The unit is let go.</source>
        <translation>Im Gerät wird nichts gespeichert, aber die bisher eingestellte Gimbal-Verstärkung und der Sendestrom bleiben bis zum Ausschalten in seinem Arbeitsspeicher. Das Gerät wird freigegeben.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>The installation report so far is saved as %1</source>
        <translation>Der bisherige Installationsbericht ist gespeichert als %1</translation>
    </message>
    <message>
        <source>The unit did not answer when asked for its gimbal gain, so the harbour test was stopped before anything was changed.

Check that the unit is connected and switched on, then try again.</source>
        <translation>Das Gerät hat auf die Abfrage seiner Gimbal-Verstärkung nicht geantwortet. Der Hafentest wurde daher abgebrochen, bevor etwas geändert wurde.

Prüfen Sie, ob das Gerät angeschlossen und eingeschaltet ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Could not get minimum strings..Please try again</source>
        <translation>Mindestanzahl an Datenzeilen nicht erhalten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The harbour test is still running. Stop it now?</source>
        <translation>Der Hafentest läuft noch. Jetzt abbrechen?</translation>
    </message>
    <message>
        <source>The calibration is still running. Stop it now?</source>
        <translation>Die Kalibrierung läuft noch. Jetzt abbrechen?</translation>
    </message>
    <message>
        <source>no %1 value</source>
        <translation>keinen %1-Wert</translation>
    </message>
    <message>
        <source>this frequency</source>
        <translation>diese Frequenz</translation>
    </message>
    <message>
        <source>the %1 band</source>
        <translation>das %1-Band</translation>
    </message>
    <message>
        <source>The tuning database gives %1 for %2, but the unit takes an RF control value from 0 to 255. The value was not written to the unit. Check the tuning database.</source>
        <translation>Die Abstimmungsdatenbank liefert %1 für %2, das Gerät nimmt aber nur einen HF-Steuerwert von 0 bis 255 an. Der Wert wurde nicht ins Gerät geschrieben. Prüfen Sie die Abstimmungsdatenbank.</translation>
    </message>
    <message>
        <source>The tuning database gives %1 for %2, but the calibration needs a whole number of data lines of at least 1. The calibration was not started. Check the tuning database.</source>
        <translation>Die Abstimmungsdatenbank liefert %1 für %2, die Kalibrierung braucht aber als Anzahl der Datenzeilen eine ganze Zahl ab 1. Die Kalibrierung wurde nicht gestartet. Prüfen Sie die Abstimmungsdatenbank.</translation>
    </message>
    <message>
        <source>The tuning database gives %1 for %2, but the gain factor must be a number of at least 0. The calibration was not started. Check the tuning database.</source>
        <translation>Die Abstimmungsdatenbank liefert %1 für %2, der Verstärkungsfaktor muss aber eine Zahl ab 0 sein. Die Kalibrierung wurde nicht gestartet. Prüfen Sie die Abstimmungsdatenbank.</translation>
    </message>
    <message>
        <source>The tuning database could not be read: %1

The RF control value was not written to the unit.</source>
        <translation>Die Abstimmungsdatenbank konnte nicht gelesen werden: %1

Der HF-Steuerwert wurde nicht ins Gerät geschrieben.</translation>
    </message>
</context>
<context>
    <name>GainForm</name>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>MANUAL GAIN  </source>
        <translation>MANUELLE VERSTÄRKUNG  </translation>
    </message>
    <message>
        <source>Channel Number</source>
        <translation>Kanalnummer</translation>
    </message>
    <message>
        <source>____</source>
        <translation>____</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Previous Gain</source>
        <translation>Alte Verstärkung</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>New Gain</source>
        <translation>Neue Verstärkung</translation>
    </message>
    <message>
        <source>Save support file...</source>
        <translation>Support-Datei speichern...</translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation>Packt Log, Leitungsprotokoll, Berichte und Einstellungen für den Support in eine .zip</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tavrin KT Help</source>
        <translation>Tavrin KT Hilfe</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>the file could not be saved</source>
        <translation>die Datei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Not run.</source>
        <translation>Nicht ausgeführt.</translation>
    </message>
    <message>
        <source>Not run. %1</source>
        <translation>Nicht ausgeführt. %1</translation>
    </message>
    <message>
        <source>Tune-pot sweeps</source>
        <translation>Durchläufe des Abstimm-Potis</translation>
    </message>
    <message>
        <source>Filter %1 response</source>
        <translation>Filter %1 Frequenzgang</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Tavrin KT set-up wizard</source>
        <translation>Tavrin KT Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>%1 (a %2 ms pause in each amplitude reading)</source>
        <translation>%1 (%2 ms Pause bei jeder Amplitudenmessung)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>The unit was not found.</source>
        <translation>Das Gerät wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>System type</source>
        <translation>Systemtyp</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Anschlüsse</translation>
    </message>
    <message>
        <source>The port settings files were not written.</source>
        <translation>Die Dateien mit den Anschlusseinstellungen wurden nicht geschrieben.</translation>
    </message>
    <message>
        <source>COM%1 (no GPS found; this port was written)</source>
        <translation>COM%1 (kein GPS gefunden; dieser Anschluss wurde eingetragen)</translation>
    </message>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>No channel was chosen.</source>
        <translation>Es wurde kein Kanal gewählt.</translation>
    </message>
    <message>
        <source>Frequency held before</source>
        <translation>Bisherige Frequenz</translation>
    </message>
    <message>
        <source>Chosen for</source>
        <translation>Gewählt für</translation>
    </message>
    <message>
        <source>calibration only</source>
        <translation>nur Kalibrierung</translation>
    </message>
    <message>
        <source>settings and tuning</source>
        <translation>Einstellungen und Abstimmung</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>kein Messwert</translation>
    </message>
    <message numerus="yes">
        <source>%n measurement replies were no reading; the log shows what the unit sent.</source>
        <translation>
            <numerusform>%n Messantwort war kein Messwert; das Protokoll zeigt, was das Gerät gesendet hat.</numerusform>
            <numerusform>%n Messantworten waren keine Messwerte; das Protokoll zeigt, was das Gerät gesendet hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Messgröße</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigster</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchster</translation>
    </message>
    <message>
        <source>Input current (mA)</source>
        <translation>Eingangsstrom (mA)</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>A unit that already has a channel set up is not self-tested.</source>
        <translation>Ein Gerät mit bereits eingerichtetem Kanal wird nicht selbstgetestet.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
    <message>
        <source>Customer settings</source>
        <translation>Kundeneinstellungen</translation>
    </message>
    <message>
        <source>No customer settings were entered.</source>
        <translation>Es wurden keine Kundeneinstellungen eingegeben.</translation>
    </message>
    <message>
        <source>Echosounder frequency</source>
        <translation>Echolot-Frequenz</translation>
    </message>
    <message>
        <source>Minimum depth</source>
        <translation>Mindesttiefe</translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation>Maximaltiefe</translation>
    </message>
    <message>
        <source>not entered</source>
        <translation>nicht eingegeben</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Transducer beam</source>
        <translation>Schwingerkeule</translation>
    </message>
    <message>
        <source>Procedure number</source>
        <translation>Verfahrensnummer</translation>
    </message>
    <message>
        <source>Starting load</source>
        <translation>Zuerst geladen</translation>
    </message>
    <message>
        <source>Final load</source>
        <translation>Zuletzt geladen</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Registers loaded</source>
        <translation>Geladene Register</translation>
    </message>
    <message>
        <source>No registers were loaded by the tuning.</source>
        <translation>Die Abstimmung hat keine Register geladen.</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (%2 bis %3)</translation>
    </message>
    <message>
        <source>no usable Q from this sweep</source>
        <translation>kein brauchbares Q aus diesem Durchlauf</translation>
    </message>
    <message>
        <source>Filter tuning</source>
        <translation>Filterabstimmung</translation>
    </message>
    <message>
        <source>The filters were not tuned in this run.</source>
        <translation>Die Filter wurden in diesem Durchgang nicht abgestimmt.</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>stored in the unit</source>
        <translation>im Gerät gespeichert</translation>
    </message>
    <message>
        <source>stopped, nothing stored: %1</source>
        <translation>abgebrochen, nichts gespeichert: %1</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Best tune pot</source>
        <translation>Bestes Abstimm-Poti</translation>
    </message>
    <message>
        <source>Final Q pot</source>
        <translation>Endgültiges Q-Poti</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Durchlauf</translation>
    </message>
    <message>
        <source>Measured Q</source>
        <translation>Gemessenes Q</translation>
    </message>
    <message>
        <source>Lower edge (kHz)</source>
        <translation>Untere Flanke (kHz)</translation>
    </message>
    <message>
        <source>Centre (kHz)</source>
        <translation>Mitte (kHz)</translation>
    </message>
    <message>
        <source>Upper edge (kHz)</source>
        <translation>Obere Flanke (kHz)</translation>
    </message>
    <message>
        <source>Peak (V)</source>
        <translation>Spitze (V)</translation>
    </message>
    <message>
        <source>Database Q</source>
        <translation>Datenbank-Q</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Passt</translation>
    </message>
    <message>
        <source>%1, before the calibration at sea</source>
        <translation>%1, vor der Kalibrierung auf See</translation>
    </message>
    <message>
        <source>%1, after the calibration at sea</source>
        <translation>%1, nach der Kalibrierung auf See</translation>
    </message>
    <message>
        <source>Harbour test</source>
        <translation>Hafentest</translation>
    </message>
    <message>
        <source>Run at</source>
        <translation>Ausgeführt um</translation>
    </message>
    <message>
        <source>not passed: the unit did not give its gain</source>
        <translation>nicht bestanden: das Gerät hat seine Verstärkung nicht gemeldet</translation>
    </message>
    <message>
        <source>Data lines heard</source>
        <translation>Empfangene Datenzeilen</translation>
    </message>
    <message>
        <source>Gain of the unit before and after</source>
        <translation>Verstärkung des Geräts vorher und nachher</translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation>Kalibrierung auf See</translation>
    </message>
    <message>
        <source>Gimbal gain</source>
        <translation>Gimbal-Verstärkung</translation>
    </message>
    <message>
        <source>TxIC</source>
        <translation>TxIC</translation>
    </message>
    <message>
        <source>Last TXP read</source>
        <translation>Zuletzt gelesener TXP</translation>
    </message>
    <message>
        <source>TXP tries</source>
        <translation>TXP-Versuche</translation>
    </message>
    <message>
        <source>Stored in the unit</source>
        <translation>Im Gerät gespeichert</translation>
    </message>
    <message>
        <source>yes (Finish)</source>
        <translation>ja (Abschluss)</translation>
    </message>
    <message>
        <source>not yet: Finish stores it</source>
        <translation>noch nicht: Abschluss speichert sie</translation>
    </message>
    <message>
        <source>Tavrin KT installation report %1</source>
        <translation>Tavrin KT Installationsbericht %1</translation>
    </message>
    <message>
        <source>Tavrin KT installation report</source>
        <translation>Tavrin KT Installationsbericht</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Erstellt %1</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>The plots cannot be drawn: %1</source>
        <translation>Die Kurven können nicht gezeichnet werden: %1</translation>
    </message>
</context>
<context>
    <name>PortHolders</name>
    <message>
        <source>%1 (process %2, this program)</source>
        <translation>%1 (Prozess %2, dieses Programm)</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 is running: it takes new USB serial adapters for itself and keeps them busy. Stop it (%2) and try again.</source>
        <translation>%1 läuft: Es belegt neue USB-Seriell-Adapter für sich und hält sie besetzt. Beenden Sie es (%2) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>it is in use by another program: %1. Close that program and try again.</source>
        <translation>er wird von einem anderen Programm benutzt: %1. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>it is in use by another program. %1</source>
        <translation>er wird von einem anderen Programm benutzt. %1</translation>
    </message>
    <message>
        <source>it is in use by another program. Close that program and try again.</source>
        <translation>er wird von einem anderen Programm benutzt. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>  [practice]</source>
        <translation>  [Übung]</translation>
    </message>
    <message>
        <source>PRACTICE: replaying the recorded %1. Files go to %2</source>
        <translation>ÜBUNG: Aufzeichnung %1 wird abgespielt. Dateien in %2</translation>
    </message>
    <message>
        <source>PRACTICE: replaying the recorded %1, %2 speed. Files go to %3</source>
        <translation>ÜBUNG: Aufzeichnung %1 wird abgespielt, Tempo %2. Dateien in %3</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT and GPS. Files go to %1</source>
        <translation>ÜBUNG: Tavrin KT und GPS simuliert. Dateien in %1</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT. Files go to %1</source>
        <translation>ÜBUNG: Tavrin KT simuliert. Dateien in %1</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT and GPS, %1 speed. Files go to %2</source>
        <translation>ÜBUNG: Tavrin KT und GPS simuliert, Tempo %1. Dateien in %2</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT, %1 speed. Files go to %2</source>
        <translation>ÜBUNG: Tavrin KT simuliert, Tempo %1. Dateien in %2</translation>
    </message>
    <message>
        <source>The practice folder %1 cannot be used: it must be a folder that can be created and written, and neither the program folder nor the mapping program&apos;s folder, whose files practice must not replace.</source>
        <translation>Der Übungsordner %1 kann nicht verwendet werden: Er muss sich anlegen und beschreiben lassen und darf weder der Programmordner noch der Ordner des Kartenprogramms sein, dessen Dateien die Übung nicht ersetzen darf.</translation>
    </message>
    <message>
        <source>No practice folder can be created (tried %1 and %2).</source>
        <translation>Es lässt sich kein Übungsordner anlegen (versucht: %1 und %2).</translation>
    </message>
    <message>
        <source>The simulated unit&apos;s state %1 cannot be read (%2).</source>
        <translation>Der Zustand des simulierten Geräts %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The simulated unit&apos;s state %1 is damaged: %2. Delete the file to start again with a new unit.</source>
        <translation>Der Zustand des simulierten Geräts %1 ist beschädigt: %2. Löschen Sie die Datei, um mit einem neuen Gerät neu zu beginnen.</translation>
    </message>
    <message>
        <source>The simulated unit&apos;s state %1 cannot be saved (%2).</source>
        <translation>Der Zustand des simulierten Geräts %1 kann nicht gespeichert werden (%2).</translation>
    </message>
</context>
<context>
    <name>SupportFile</name>
    <message>
        <source>Save support file...</source>
        <translation>Support-Datei speichern...</translation>
    </message>
    <message>
        <source>The support file could not be written to %1: %2. Choose a folder you can write to (your home folder or a USB stick) and try again.</source>
        <translation>Die Support-Datei konnte nicht nach %1 geschrieben werden: %2. Wählen Sie einen beschreibbaren Ordner (Ihren persönlichen Ordner oder einen USB-Stick) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-Dateien (*.zip)</translation>
    </message>
    <message>
        <source>The support file is saved:
%1
in the folder
%2

Send this one file to support.</source>
        <translation>Die Support-Datei ist gespeichert:
%1
im Ordner
%2

Senden Sie nur diese eine Datei an den Support.</translation>
    </message>
</context>
<context>
    <name>TuningCharts</name>
    <message>
        <source>The tuning plots cannot be shown: %1</source>
        <translation>Die Abstimmkurven können nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filter %1</translation>
    </message>
    <message>
        <source>Tune pot position</source>
        <translation>Potistellung</translation>
    </message>
    <message>
        <source>RF amplitude</source>
        <translation>HF-Amplitude</translation>
    </message>
    <message>
        <source>Filter %1 best pot</source>
        <translation>Filter %1 bester Poti</translation>
    </message>
    <message>
        <source>Test frequency (kHz), logarithmic</source>
        <translation>Testfrequenz (kHz), logarithmisch</translation>
    </message>
    <message>
        <source>Amplitude (V)</source>
        <translation>Amplitude (V)</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Frequenzgang</translation>
    </message>
    <message>
        <source>0.707 of peak</source>
        <translation>0.707 der Spitze</translation>
    </message>
    <message>
        <source>Band edges</source>
        <translation>Bandgrenzen</translation>
    </message>
    <message>
        <source>Upper edge</source>
        <translation>Obere Grenze</translation>
    </message>
    <message>
        <source>Tuning sweeps</source>
        <translation>Abstimmdurchläufe</translation>
    </message>
    <message>
        <source>Filter response</source>
        <translation>Filter-Frequenzgang</translation>
    </message>
    <message>
        <source>Filter %1: best pot %2 (reading %3)</source>
        <translation>Filter %1: bester Poti %2 (Messwert %3)</translation>
    </message>
    <message>
        <source>Filter %1 response, sweep %2</source>
        <translation>Filter %1 Frequenzgang, Durchlauf %2</translation>
    </message>
    <message>
        <source>Filter %1 response, sweep %2: measuring</source>
        <translation>Filter %1 Frequenzgang, Durchlauf %2: Messung läuft</translation>
    </message>
    <message>
        <source>Filter %1, sweep %2: no usable Q, database Q %3 (%4 to %5)</source>
        <translation>Filter %1, Durchlauf %2: kein brauchbares Q, Datenbank-Q %3 (%4 bis %5)</translation>
    </message>
    <message>
        <source>Filter %1, sweep %2: Q %3, database Q %4 (%5 to %6): matched</source>
        <translation>Filter %1, Durchlauf %2: Q %3, Datenbank-Q %4 (%5 bis %6): passt</translation>
    </message>
    <message>
        <source>Filter %1, sweep %2: Q %3, database Q %4 (%5 to %6): not matched</source>
        <translation>Filter %1, Durchlauf %2: Q %3, Datenbank-Q %4 (%5 bis %6): passt nicht</translation>
    </message>
    <message>
        <source>Filter %1 response</source>
        <translation>Filter %1 Frequenzgang</translation>
    </message>
    <message>
        <source>Sweep %1</source>
        <translation>Durchlauf %1</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>≈≈ KT ≈≈</source>
        <translation>≈≈ KT ≈≈</translation>
    </message>
    <message>
        <source>WELCOME</source>
        <translation>WILLKOMMEN</translation>
    </message>
    <message>
        <source>SETUP SOFTWARE</source>
        <translation>SETUP-SOFTWARE</translation>
    </message>
    <message>
        <source>Version 1.22</source>
        <translation>Version 1.22</translation>
    </message>
    <message>
        <source>Platform :    Windows</source>
        <translation>Plattform:    Windows</translation>
    </message>
    <message>
        <source>Tavrin KT echosounder interface - installation and commissioning</source>
        <translation>Tavrin KT Echolot-Schnittstelle - Installation und Inbetriebnahme</translation>
    </message>
</context>
<context>
    <name>kt::ChannelWindow</name>
    <message>
        <source>Channel number outof range.Channel set to 1.Please restart KT</source>
        <translation>Kanalnummer außerhalb des Bereichs. Kanal auf 1 gesetzt. Bitte starten Sie KT neu.</translation>
    </message>
    <message>
        <source>Can&apos;t find </source>
        <translation>Nicht gefunden </translation>
    </message>
</context>
<context>
    <name>kt::FileLocations</name>
    <message>
        <source>The folder %1 cannot be created or written. The programs in %2 keep their log, the port settings and the reports there, since their own folder cannot be written. Check that folder&apos;s permissions and the free space on the disk.</source>
        <translation>Der Ordner %1 kann nicht angelegt oder beschrieben werden. Die Programme in %2 legen dort ihr Log, die Port-Einstellungen und die Berichte ab, weil ihr eigener Ordner nicht beschreibbar ist. Prüfen Sie die Rechte dieses Ordners und den freien Platz auf der Festplatte.</translation>
    </message>
</context>
<context>
    <name>kt::Form2</name>
    <message>
        <source>How the Tavrin KT, the PC, the power supply, the GPS and the echosounder are connected</source>
        <translation>So werden Tavrin KT, PC, Netzteil, GPS und Echolot angeschlossen</translation>
    </message>
</context>
<context>
    <name>kt::Form3</name>
    <message>
        <source>Please verify that the GPS is connected, switched ON and correctly set up.%1If the GPS is not detected you can add the GPS COM  port number  manually to  %2 file.%3Please Click ------&gt; button to proceed.</source>
        <translation>Prüfen Sie, ob das GPS angeschlossen, eingeschaltet und richtig eingestellt ist.%1Wird das GPS nicht erkannt, können Sie seine COM-Portnummer von Hand in die Datei %2 eintragen.%3Klicken Sie auf --------&gt;, um fortzufahren.</translation>
    </message>
    <message>
        <source>Listing the COM ports ...</source>
        <translation>COM-Ports werden ermittelt ...</translation>
    </message>
    <message>
        <source>Waiting for the next search ...</source>
        <translation>Warten auf die nächste Suche ...</translation>
    </message>
    <message>
        <source>Trying %1 ...</source>
        <translation>Prüfe %1 ...</translation>
    </message>
    <message>
        <source>Listening for the GPS on %1 ...</source>
        <translation>Warte auf GPS-Daten an %1 ...</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
</context>
<context>
    <name>kt::Form4</name>
    <message>
        <source>Loading Channel Selection Page Please Wait..</source>
        <translation>Kanalauswahl wird geladen, bitte warten...</translation>
    </message>
</context>
<context>
    <name>kt::Form6</name>
    <message>
        <source>Decimals with a full stop: %1</source>
        <translation>Dezimalzahlen mit Punkt: %1</translation>
    </message>
</context>
<context>
    <name>kt::GainWindow</name>
    <message>
        <source>Can&apos;t find </source>
        <translation>Nicht gefunden </translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>Nicht lesbar</translation>
    </message>
</context>
<context>
    <name>kt::Link</name>
    <message>
        <source>The value %1 does not fit in one byte (0..255).</source>
        <translation>Der Wert %1 passt nicht in ein Byte (0..255).</translation>
    </message>
    <message>
        <source>A 16-bit value is not a number.</source>
        <translation>Ein 16-Bit-Wert ist keine Zahl.</translation>
    </message>
    <message>
        <source>The value %1 cannot be sent as a 16-bit value (0..65535).</source>
        <translation>Der Wert %1 lässt sich nicht als 16-Bit-Wert senden (0..65535).</translation>
    </message>
    <message>
        <source>A pause of %1 x 10 ms is out of range.</source>
        <translation>Eine Pause von %1 x 10 ms liegt außerhalb des Bereichs.</translation>
    </message>
</context>
<context>
    <name>kt::Page</name>
    <message>
        <source>%1

Check the connection, then find the unit again.</source>
        <translation>%1

Prüfen Sie die Verbindung und suchen Sie dann das Gerät erneut.</translation>
    </message>
</context>
<context>
    <name>kt::SerialLink</name>
    <message>
        <source>The port is not open.</source>
        <translation>Der Port ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>no device is assigned to it.</source>
        <translation>die Port-Zuordnung nennt für ihn kein Gerät.</translation>
    </message>
    <message>
        <source>the device %1 is not present. Check the cable or USB adapter, or the port map in tavrinkt.ini.</source>
        <translation>das Gerät %1 ist nicht vorhanden. Prüfen Sie Kabel oder USB-Adapter oder die Port-Zuordnung in tavrinkt.ini.</translation>
    </message>
    <message>
        <source>you have no permission to use it. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>Sie haben keine Berechtigung, ihn zu benutzen. Nehmen Sie Ihren Benutzer in die Gruppe dialout auf (sudo usermod -aG dialout $USER), melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>the port did not open.</source>
        <translation>das Öffnen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>%1 does not accept data (the line is stalled).</source>
        <translation>%1 nimmt keine Daten an (die Leitung hängt).</translation>
    </message>
    <message>
        <source>The line to %1 was lost while reading (%2). Check the cable.</source>
        <translation>Die Verbindung zu %1 ist beim Lesen abgerissen (%2). Prüfen Sie das Kabel.</translation>
    </message>
    <message>
        <source>The line to %1 was lost while writing (%2). Check the cable.</source>
        <translation>Die Verbindung zu %1 ist beim Schreiben abgerissen (%2). Prüfen Sie das Kabel.</translation>
    </message>
</context>
<context>
    <name>kt::SettingsFiles</name>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>%1 enthält „%2“, das ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 was not found in %2.</source>
        <translation>%1 wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>comms.ini does not hold a GPS port and a unit port.</source>
        <translation>comms.ini enthält keinen GPS-Port und keinen Geräte-Port.</translation>
    </message>
    <message>
        <source>comms.ini names COM%1; the unit port must be 1 to 16.</source>
        <translation>comms.ini nennt COM%1; der Geräte-Port muss 1 bis 16 sein.</translation>
    </message>
    <message>
        <source>banks.ini does not hold the number of channels.</source>
        <translation>In banks.ini fehlt die Anzahl der Kanäle.</translation>
    </message>
</context>
<context>
    <name>kt::ToolWindow</name>
    <message>
        <source>The log file %1 cannot be written (%2). The tool goes on, but its steps are not being recorded.</source>
        <translation>Die Logdatei %1 kann nicht geschrieben werden (%2). Das Programm läuft weiter, zeichnet seine Schritte aber nicht auf.</translation>
    </message>
    <message>
        <source>The wire journal %1 cannot be written (%2). The tool goes on, but what goes over the line is not being recorded.</source>
        <translation>Das Leitungsprotokoll %1 kann nicht geschrieben werden (%2). Das Programm läuft weiter, aber der Verkehr auf der Leitung wird nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1

The unit is looked for on COM1.</source>
        <translation>%1

Das Gerät wird an COM1 gesucht.</translation>
    </message>
    <message>
        <source>%1

Only channel 1 can be chosen.</source>
        <translation>%1

Nur Kanal 1 ist wählbar.</translation>
    </message>
    <message>
        <source>Reading the unit...</source>
        <translation>Gerät wird ausgelesen...</translation>
    </message>
</context>
<context>
    <name>kt::TuningDatabase</name>
    <message>
        <source>The tuning database %1 cannot be read: wrong password or damaged file. Check the password in the [database] section of tavrinkt.ini.</source>
        <translation>Die Abstimmungsdatenbank %1 ist nicht lesbar: falsches Passwort oder beschädigte Datei. Prüfen Sie das Passwort im Abschnitt [database] von tavrinkt.ini.</translation>
    </message>
    <message>
        <source>The tuning database engine SQLCipher cannot be loaded: %1</source>
        <translation>Die Datenbank-Engine SQLCipher lässt sich nicht laden: %1</translation>
    </message>
    <message>
        <source>The tuning database engine %1 is not SQLCipher: it cannot read the encrypted file.</source>
        <translation>Die Datenbank-Engine %1 ist nicht SQLCipher und kann daher die verschlüsselte Datei nicht lesen.</translation>
    </message>
    <message>
        <source>The tuning database has no table %1.</source>
        <translation>Die Abstimmungsdatenbank hat keine Tabelle %1.</translation>
    </message>
    <message>
        <source>The tuning database has no column %1.</source>
        <translation>Die Abstimmungsdatenbank hat keine Spalte %1.</translation>
    </message>
    <message>
        <source>The tuning database table %1 has no column %2.</source>
        <translation>Die Tabelle %1 der Abstimmungsdatenbank hat keine Spalte %2.</translation>
    </message>
    <message>
        <source>The tuning database cannot answer a query: %1.</source>
        <translation>Die Abstimmungsdatenbank kann eine Abfrage nicht beantworten: %1.</translation>
    </message>
    <message>
        <source>The tuning database is damaged (%1).</source>
        <translation>Die Abstimmungsdatenbank ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The tuning database cannot be read: %1.</source>
        <translation>Die Abstimmungsdatenbank ist nicht lesbar: %1.</translation>
    </message>
    <message>
        <source>The tuning database was not found: %1</source>
        <translation>Die Abstimmungsdatenbank wurde nicht gefunden: %1</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be opened (%2).</source>
        <translation>Die Abstimmungsdatenbank %1 lässt sich nicht öffnen (%2).</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be opened: no password is set in the [database] section of tavrinkt.ini.</source>
        <translation>Die Abstimmungsdatenbank %1 lässt sich nicht öffnen: Im Abschnitt [database] von tavrinkt.ini ist kein Passwort gesetzt.</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot take its password (%2).</source>
        <translation>Die Abstimmungsdatenbank %1 nimmt ihr Passwort nicht an (%2).</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be read (%2).</source>
        <translation>Die Abstimmungsdatenbank %1 ist nicht lesbar (%2).</translation>
    </message>
    <message>
        <source>The tuning data cannot be written to %1: %2</source>
        <translation>Die Abstimmungsdaten können nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The tuning database table &quot;%1&quot; holds %2 in column &quot;%3&quot; (%4).</source>
        <translation>Die Tabelle „%1“ der Abstimmungsdatenbank enthält in der Spalte „%3“ %2 (%4).</translation>
    </message>
    <message>
        <source>an empty value</source>
        <translation>einen leeren Wert</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot;</source>
        <translation>den Wert „%1“</translation>
    </message>
    <message>
        <source>a binary value</source>
        <translation>einen Binärwert</translation>
    </message>
    <message>
        <source>the value %1</source>
        <translation>den Wert %1</translation>
    </message>
    <message>
        <source>a number is needed</source>
        <translation>erwartet wird eine Zahl</translation>
    </message>
    <message>
        <source>a whole number from -32768 to 32767 is needed</source>
        <translation>erwartet wird eine ganze Zahl von -32768 bis 32767</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647 is needed</source>
        <translation>erwartet wird eine ganze Zahl von -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>a number or a text is needed</source>
        <translation>erwartet wird eine Zahl oder ein Text</translation>
    </message>
    <message>
        <source>The tuning database needs a password; none is set.</source>
        <translation>Die Abstimmungsdatenbank braucht ein Passwort; es ist keines gesetzt.</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be written: %2</source>
        <translation>Die Abstimmungsdatenbank %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>kt::Wizard</name>
    <message>
        <source>The log file %1 cannot be written (%2). The installation goes on, but its steps are not being recorded.</source>
        <translation>Die Logdatei %1 kann nicht geschrieben werden (%2). Die Installation läuft weiter, ihre Schritte werden aber nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The wire journal %1 cannot be written (%2). The installation goes on, but what goes over the line is not being recorded.</source>
        <translation>Das Leitungsprotokoll %1 kann nicht geschrieben werden (%2). Die Installation läuft weiter, aber der Verkehr auf der Leitung wird nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The installation report %1 cannot be written (%2). The installation itself is not affected and the log keeps every step.</source>
        <translation>Der Installationsbericht %1 kann nicht geschrieben werden (%2). Die Installation selbst ist nicht betroffen, und das Log hält jeden Schritt fest.</translation>
    </message>
</context>
</TS>
