<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>ChannelForm</name>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>CHANNEL SELECTION</source>
        <translation>KANALVALG</translation>
    </message>
    <message>
        <source>Present Active Channel</source>
        <translation>Aktiv kanal nå</translation>
    </message>
    <message>
        <source>Please select channel and press FINISH button</source>
        <translation>Velg kanal og trykk FULLFØR</translation>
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
        <translation>Lagre supportfil...</translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation>Legg loggen, kommunikasjonsloggen, rapportene og innstillingene i én .zip til support</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FULLFØR</translation>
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
        <translation>Grensesnittenhet for ekkolodd - installasjonsveiviser</translation>
    </message>
    <message>
        <source>The installation, step by step</source>
        <translation>Installasjonen, trinn for trinn</translation>
    </message>
    <message>
        <source>Connect the unit</source>
        <translation>Koble til enheten</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Strømforsyning</translation>
    </message>
    <message>
        <source>Connect the GPS</source>
        <translation>Koble til GPS-en</translation>
    </message>
    <message>
        <source>Find the unit</source>
        <translation>Finn enheten</translation>
    </message>
    <message>
        <source>Choose a channel</source>
        <translation>Velg kanal</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Selvtest</translation>
    </message>
    <message>
        <source>Customer settings</source>
        <translation>Kundeinnstillinger</translation>
    </message>
    <message>
        <source>Depth range</source>
        <translation>Dybdeområde</translation>
    </message>
    <message>
        <source>Transducer beam</source>
        <translation>Svingerstråle</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Tuning</translation>
    </message>
    <message>
        <source>Harbour test</source>
        <translation>Havnetest</translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation>Kalibrering til sjøs</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fullfør</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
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
        <translation>Koblingsskjema</translation>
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
        <translation>Strømforsyning AC til 5VDC</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>USB cable</source>
        <translation>USB-kabel</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>RS232 Cable</source>
        <translation>RS232-kabel</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>XLR connector</source>
        <translation>XLR-kontakt</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Tavrin KT Installation CD</source>
        <translation>Tavrin KT installasjons-CD</translation>
    </message>
    <message>
        <source>USB driver files are located in Tavrin KT Installation CD root directory\USB_Driver </source>
        <translation>USB-driverne ligger i mappen \USB_Driver på Tavrin KT installasjons-CD </translation>
    </message>
    <message>
        <source>INSTRUCTIONS :    </source>
        <translation>INSTRUKSJONER:    </translation>
    </message>
    <message>
        <source>Connect Tavrin KT as per the drawing shown above.</source>
        <translation>Koble til Tavrin KT som vist på tegningen over.</translation>
    </message>
    <message>
        <source>Connect Tavrin KT to the PC using either USB or COM port.</source>
        <translation>Koble Tavrin KT til PC-en med enten USB eller COM-port.</translation>
    </message>
    <message>
        <source>Do not connect both USB and COM port</source>
        <translation>Ikke koble til både USB og COM-port</translation>
    </message>
    <message>
        <source>If using a COM port, supply power to the Tavrin KT using the Power Supply</source>
        <translation>Bruker du COM-port, må Tavrin KT få strøm fra strømforsyningen</translation>
    </message>
    <message>
        <source>Turn OFF the echosounder until instructed to switch on. Otherwise the settings may not be correct.</source>
        <translation>Slå AV ekkoloddet til du blir bedt om å slå det på. Ellers kan innstillingene bli feil.</translation>
    </message>
    <message>
        <source>Connect the GPS to one of the PC COM ports</source>
        <translation>Koble GPS-en til en av COM-portene på PC-en</translation>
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
        <translation>TILKOBLINGSSTATUS</translation>
    </message>
    <message>
        <source>Tavrin KT connected to</source>
        <translation>Tavrin KT koblet til</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Vent...</translation>
    </message>
    <message>
        <source>GPS connected  to</source>
        <translation>GPS koblet til</translation>
    </message>
    <message>
        <source>Tavrin KT system Type</source>
        <translation>Tavrin KT systemtype</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Versjonsnummer</translation>
    </message>
    <message>
        <source>No of free COM ports</source>
        <translation>Antall ledige COM-porter</translation>
    </message>
    <message>
        <source>-----</source>
        <translation>-----</translation>
    </message>
    <message>
        <source>Port numbers are: (This includes COM devices such as modems etc.)</source>
        <translation>Portnumre: (Dette omfatter COM-enheter som modem o.l.)</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>This procedure may taske few minutes.</source>
        <translation>Dette kan ta noen minutter.</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Merk: </translation>
    </message>
    <message>
        <source>If Tavrin KT is not detected, please correct the problem and retry</source>
        <translation>Hvis Tavrin KT ikke blir funnet, rett feilen og prøv igjen</translation>
    </message>
    <message>
        <source>WARNING :</source>
        <translation>ADVARSEL:</translation>
    </message>
    <message>
        <source>Please verify that the GPS is connected, switched ON and correctly set up.                   If the GPS is not detected you can add the GPS COM  port number  manually to  C:\Plotvane\comms.ini file.                            Please Click ------&gt; button to proceed.</source>
        <translation>Kontroller at GPS-en er tilkoblet, slått PÅ og riktig satt opp.                   Blir ikke GPS-en funnet, kan du legge inn GPS-ens COM-portnummer manuelt i filen C:\Plotvane\comms.ini.                            Klikk ------&gt; for å gå videre.</translation>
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
        <translation>1-kanals fiskesystem</translation>
    </message>
    <message>
        <source>2 Channel Survey System</source>
        <translation>2-kanals oppmålingssystem</translation>
    </message>
    <message>
        <source>4 Channel Survey System</source>
        <translation>4-kanals oppmålingssystem</translation>
    </message>
    <message>
        <source>No COM port could be opened, so no Tavrin KT was asked. Check that the unit has power and its cable is plugged in at both ends, and that the port map in %1 names the device of each COM port. Then press &lt;-------- and --------&gt; to search again.</source>
        <translation>Ingen COM-port kunne åpnes, så ingen Tavrin KT ble spurt. Kontroller at enheten har strøm og at kabelen sitter i begge ender, og at portoversikten i %1 angir enhetsfilen til hver COM-port. Trykk så &lt;-------- og --------&gt; for å søke på nytt.</translation>
    </message>
    <message>
        <source>No Tavrin KT answered on %1. Check that the unit has power and its cable is plugged in at both ends, and that the port map in %2 names the device of each COM port. Then press &lt;-------- and --------&gt; to search again.</source>
        <translation>Ingen Tavrin KT svarte på %1. Kontroller at enheten har strøm og at kabelen sitter i begge ender, og at portoversikten i %2 angir enhetsfilen til hver COM-port. Trykk så &lt;-------- og --------&gt; for å søke på nytt.</translation>
    </message>
    <message>
        <source>%1

The tools read the unit&apos;s port from this file. Make the folder writable, then press -------&gt; again.</source>
        <translation>%1

Verktøyene leser enhetens port fra denne filen. Gjør mappen skrivbar, og trykk så --------&gt; igjen.</translation>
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
        <translation>KANALVALG</translation>
    </message>
    <message>
        <source>CHANNEL   1</source>
        <translation>KANAL   1</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Already calibrated</source>
        <translation>Allerede kalibrert</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>INNSTILLINGER</translation>
    </message>
    <message>
        <source>GO TO CALIBRATION</source>
        <translation>TIL KALIBRERING</translation>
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
        <translation>TIL KALIBRERING </translation>
    </message>
    <message>
        <source>Active Channel</source>
        <translation>Aktiv kanal</translation>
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
        <translation>Aktivt kanalnummer er utenfor området. Aktiv kanal er satt tilbake til 1. Start KT på nytt og klikk OK</translation>
    </message>
    <message>
        <source>Can&apos;t find</source>
        <translation>Finner ikke</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>SELF TEST</source>
        <translation>SELVTEST</translation>
    </message>
    <message>
        <source>Please wait whilst system performs a self test</source>
        <translation>Vent mens systemet kjører selvtest</translation>
    </message>
    <message>
        <source>SYSTEM PASSED SELF TEST</source>
        <translation>SELVTEST BESTÅTT</translation>
    </message>
    <message>
        <source>Register %1 (%2) cannot be loaded: %3 has no value. Check the tuning database. Nothing has been sent to the unit.</source>
        <translation>Register %1 (%2) kan ikke lastes: %3 har ingen verdi. Kontroller tuningdatabasen. Ingenting er sendt til enheten.</translation>
    </message>
    <message>
        <source>Register %1 (%2) cannot be loaded with the value %3 (%4): it must be a whole number from 0 to %5. Nothing has been sent to the unit.</source>
        <translation>Register %1 (%2) kan ikke lastes med verdien %3 (%4): den må være et heltall fra 0 til %5. Ingenting er sendt til enheten.</translation>
    </message>
    <message>
        <source>The self test cannot start: the tuning database cannot be read (%1).</source>
        <translation>Selvtesten kan ikke starte: tuningdatabasen kan ikke leses (%1).</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, but the register values the self test has loaded stay in its working memory until it is switched off. The unit is let go.</source>
        <translation>Ingenting lagres i enheten, men registerverdiene selvtesten har lastet, blir liggende i arbeidsminnet til enheten slås av. Enheten frigis.</translation>
    </message>
    <message>
        <source>The Tavrin KT did not answer the self test measurements, so the self test has not passed. Check that the unit is powered and its cable is plugged in, then choose the channel again.</source>
        <translation>Tavrin KT svarte ikke på målingene i selvtesten, så selvtesten er ikke bestått. Kontroller at enheten har strøm og at kabelen er koblet til, og velg så kanalen på nytt.</translation>
    </message>
    <message>
        <source>The Tavrin KT answered the self test measurements, but not one answer was a reading (the log shows what it sent), so the self test has not passed. Check the cable and that the port is the unit&apos;s, then choose the channel again.</source>
        <translation>Tavrin KT svarte på målingene i selvtesten, men ikke ett svar var en måleverdi (loggen viser hva den sendte), så selvtesten er ikke bestått. Kontroller kabelen og at porten er enhetens, og velg så kanalen på nytt.</translation>
    </message>
    <message>
        <source>TimeOut,Please restart KT and click OK </source>
        <translation>Tidsavbrudd. Start KT på nytt og klikk OK </translation>
    </message>
    <message>
        <source>The self test is still running. Stop it now?</source>
        <translation>Selvtesten pågår fortsatt. Vil du stoppe den nå?</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>ikke startet: %1</translation>
    </message>
    <message>
        <source>the unit answered no measurement command</source>
        <translation>enheten svarte ikke på noen målekommando</translation>
    </message>
    <message>
        <source>no measurement reply of the unit was a reading</source>
        <translation>ingen av enhetens målesvar var en avlesning</translation>
    </message>
    <message>
        <source>the unit answered the measurements</source>
        <translation>enheten svarte på målingene</translation>
    </message>
    <message>
        <source>timed out: the unit did not finish the self test</source>
        <translation>tidsavbrudd: enheten fullførte ikke selvtesten</translation>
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
        <translation>KUNDEINNSTILLINGER</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <translation>INSTRUKSJONER</translation>
    </message>
    <message>
        <source>Please enter the settings for your system</source>
        <translation>Legg inn innstillingene for systemet</translation>
    </message>
    <message>
        <source>Make sure that you have turned OFF the echosounder</source>
        <translation>Kontroller at ekkoloddet er slått AV</translation>
    </message>
    <message>
        <source>Channel Selected</source>
        <translation>Valgt kanal</translation>
    </message>
    <message>
        <source>Echosounder Frequency (kHz)</source>
        <translation>Ekkoloddets frekvens (kHz)</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Other Freq</source>
        <translation>Annen frekv.</translation>
    </message>
    <message>
        <source>Desired Depth Range</source>
        <translation>Ønsket dybdeområde</translation>
    </message>
    <message>
        <source>Minimum Depth</source>
        <translation>Minste dybde</translation>
    </message>
    <message>
        <source>From 0.4 metres</source>
        <translation>Fra 0.4 meter</translation>
    </message>
    <message>
        <source>Maximum Depth</source>
        <translation>Største dybde</translation>
    </message>
    <message>
        <source>Up to 1500 metres</source>
        <translation>Opptil 1500 meter</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fot</translation>
    </message>
    <message>
        <source>Fathoms</source>
        <translation>Favner</translation>
    </message>
    <message>
        <source>Power Output  (kW RMS)</source>
        <translation>Utgangseffekt (kW RMS)</translation>
    </message>
    <message>
        <source>Up to 1kW</source>
        <translation>Opptil 1kW</translation>
    </message>
    <message>
        <source>Up to 3kw</source>
        <translation>Opptil 3kW</translation>
    </message>
    <message>
        <source>Up to 10kw</source>
        <translation>Opptil 10kW</translation>
    </message>
    <message>
        <source>Transducer Type</source>
        <translation>Svingertype</translation>
    </message>
    <message>
        <source>Please select Transducer</source>
        <translation>Velg svinger</translation>
    </message>
    <message>
        <source>&lt;=15 Degrees</source>
        <translation>&lt;=15 grader</translation>
    </message>
    <message>
        <source>&gt;15 Degrees</source>
        <translation>&gt;15 grader</translation>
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
        <translation>Velg ekkoloddets frekvens</translation>
    </message>
    <message>
        <source>Please Enter your echosounder frequency</source>
        <translation>Skriv inn ekkoloddets frekvens</translation>
    </message>
    <message>
        <source>Please Enter Proper frequency number </source>
        <translation>Skriv inn en gyldig frekvens </translation>
    </message>
    <message>
        <source>Enter Valid Frequency Between 20 to 255 KHZ</source>
        <translation>Skriv inn en gyldig frekvens mellom 20 og 255 kHz</translation>
    </message>
    <message>
        <source>Please Enter Min Depth </source>
        <translation>Skriv inn minste dybde </translation>
    </message>
    <message>
        <source>Please Enter Proper MinimumDepth number </source>
        <translation>Skriv inn et gyldig tall for minste dybde </translation>
    </message>
    <message>
        <source>Please Enter valid Min Depth (atleast 0.4 meters or more )</source>
        <translation>Skriv inn en gyldig minste dybde (minst 0.4 meter)</translation>
    </message>
    <message>
        <source>Frequency not in Limits of 20 to 255khz</source>
        <translation>Frekvensen er ikke mellom 20 og 255 kHz</translation>
    </message>
    <message>
        <source>Minimum Depth not &gt; 0.4m</source>
        <translation>Minste dybde er under 0.4 m</translation>
    </message>
    <message>
        <source>Minimum depth is too shallow for  these settings</source>
        <translation>Minste dybde er for grunn for disse innstillingene</translation>
    </message>
    <message>
        <source>Minimum depth is too Deep for  these settings</source>
        <translation>Minste dybde er for dyp for disse innstillingene</translation>
    </message>
    <message>
        <source>Found Some error in Values Selected, Please Try again</source>
        <translation>Feil i de valgte verdiene. Prøv igjen</translation>
    </message>
    <message>
        <source>The echosounder frequency &quot;%1&quot; is not a number. Please choose the frequency from the list, or choose Other and type it in kHz in the Other Freq box.</source>
        <translation>Ekkoloddets frekvens «%1» er ikke et tall. Velg frekvensen i listen, eller velg «Other» og skriv den i feltet «Annen frekv.» i kHz.</translation>
    </message>
    <message>
        <source>Please Select Frequency</source>
        <translation>Velg frekvens</translation>
    </message>
    <message>
        <source>%1

The frequency list stays empty: type the echosounder frequency in kHz.</source>
        <translation>%1

Frekvenslisten blir tom: skriv inn ekkoloddets frekvens i kHz.</translation>
    </message>
    <message>
        <source>Fathom</source>
        <translation>favner</translation>
    </message>
    <message>
        <source>up to 1 KW</source>
        <translation>opptil 1 kW</translation>
    </message>
    <message>
        <source>up to 3 KW</source>
        <translation>opptil 3 kW</translation>
    </message>
    <message>
        <source>up to 10 KW</source>
        <translation>opptil 10 kW</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>smal</translation>
    </message>
    <message>
        <source>wide</source>
        <translation>bred</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Tuning system to  Customer settings</source>
        <translation>Tuner systemet til kundeinnstillingene</translation>
    </message>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>Selected Frequency</source>
        <translation>Valgt frekvens</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Code      SV</source>
        <translation>Kode      SV</translation>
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
        <translation>Tuning</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Filter2</source>
        <translation>Filter2</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Note: This process may take up to 20 minutes to complete</source>
        <translation>Merk: Dette kan ta opptil 20 minutter</translation>
    </message>
    <message>
        <source>Customer Information .Caliculated Q not Perfectly matching DB Qvalue.click ok </source>
        <translation>Til info: Beregnet Q stemmer ikke helt med Q-verdien i databasen. Klikk OK </translation>
    </message>
    <message>
        <source>Tuning Finished</source>
        <translation>Tuning ferdig</translation>
    </message>
    <message>
        <source>Tuning cannot start: the tuning database cannot be read (%1).</source>
        <translation>Tuningen kan ikke starte: tuningdatabasen kan ikke leses (%1).</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, unless the tuning is already storing its result (that is then finished). The register values and filter settings loaded so far stay in its working memory until it is switched off. The unit is let go.</source>
        <translation>Ingenting lagres i enheten, med mindre tuningen allerede lagrer resultatet sitt (det gjøres da ferdig). Registerverdiene og filterinnstillingene som er lastet så langt, blir liggende i arbeidsminnet til enheten slås av. Enheten frigis.</translation>
    </message>
    <message>
        <source>TimeOut,no response from Tavrin KT ,Please Try again</source>
        <translation>Tidsavbrudd, ingen svar fra Tavrin KT. Prøv igjen</translation>
    </message>
    <message>
        <source>The tuning is still running. Stop it now?</source>
        <translation>Tuningen pågår fortsatt. Vil du stoppe den nå?</translation>
    </message>
    <message>
        <source>no reply at %1 positions in a row of the tuning sweep of filter %2</source>
        <translation>ikke svar på %1 posisjoner på rad i tuningsveipet for filter %2</translation>
    </message>
    <message>
        <source>no reply at %1 positions in a row of the response sweep of filter %2</source>
        <translation>ikke svar på %1 posisjoner på rad i responssveipet for filter %2</translation>
    </message>
    <message>
        <source>no reply at the end of the tuning sweep of filter %1</source>
        <translation>ikke svar på slutten av tuningsveipet for filter %1</translation>
    </message>
    <message>
        <source>no reply at the end of the response sweep of filter %1</source>
        <translation>ikke svar på slutten av responssveipet for filter %1</translation>
    </message>
    <message>
        <source>no readable RF amplitude reply in the whole tuning sweep of filter %1</source>
        <translation>ingen lesbar RF-amplitude i hele tuningsveipet for filter %1</translation>
    </message>
    <message>
        <source>no readable RF amplitude reply in the whole response sweep of filter %1</source>
        <translation>ingen lesbar RF-amplitude i hele responssveipet for filter %1</translation>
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
        <translation>Båten fortøyd i havna</translation>
    </message>
    <message>
        <source>COMMISSIONING</source>
        <translation>IDRIFTSETTELSE</translation>
    </message>
    <message>
        <source>Boat under way at normal speed</source>
        <translation>Båten går i normal fart</translation>
    </message>
    <message>
        <source>Frequency (kHz)</source>
        <translation>Frekvens (kHz)</translation>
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
        <translation>INSTRUKSJONER</translation>
    </message>
    <message>
        <source>Connect the echosounder to the Tavrin KT, switch on and select the correct frequency before harbour test and calibration</source>
        <translation>Koble ekkoloddet til Tavrin KT, slå det på og velg riktig frekvens før havnetest og kalibrering</translation>
    </message>
    <message>
        <source>To calibrate, go to an area of soft ground in approximately</source>
        <translation>For å kalibrere, gå til et område med bløt bunn på omtrent</translation>
    </message>
    <message>
        <source> 4</source>
        <translation> 4</translation>
    </message>
    <message>
        <source>metres of water.</source>
        <translation>meters dyp.</translation>
    </message>
    <message>
        <source>Run the vessel at normal speed and press the &quot;Calibration at Sea&quot; button when </source>
        <translation>Kjør båten i normal fart og trykk på «Kalibrering til sjøs» når </translation>
    </message>
    <message>
        <source>you are ready. See the help file for further explanation.</source>
        <translation>du er klar. Se hjelpefilen for mer forklaring.</translation>
    </message>
    <message>
        <source>Harbour Test</source>
        <translation>Havnetest</translation>
    </message>
    <message>
        <source>Harbour Test Finished </source>
        <translation>Havnetest ferdig </translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation>Kalibrering til sjøs</translation>
    </message>
    <message>
        <source>Calibration Finished, Click Finish to Complete</source>
        <translation>Kalibrering ferdig, klikk Fullfør for å avslutte</translation>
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
        <translation>Ekkoloddstråle over bløt bunn</translation>
    </message>
    <message>
        <source>Save support file...</source>
        <translation>Lagre supportfil...</translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation>Legg loggen, kommunikasjonsloggen, rapportene og innstillingene i én .zip til support</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Lagre rapport</translation>
    </message>
    <message>
        <source>Write the installation report so far beside the log</source>
        <translation>Skriv installasjonsrapporten så langt i samme mappe som loggen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fullfør</translation>
    </message>
    <message>
        <source>Technical support: contact your Tavrin KT dealer</source>
        <translation>Teknisk støtte: kontakt din Tavrin KT-forhandler</translation>
    </message>
    <message>
        <source>www.tavrinkt.example</source>
        <translation>www.tavrinkt.example</translation>
    </message>
    <message>
        <source>The folder could not be shown: no file manager on this computer opened it. Its path, to copy into a file manager:
%1</source>
        <translation>Kunne ikke vise mappen: ingen filbehandler på denne PC-en åpnet den. Kopier stien inn i en filbehandler:
%1</translation>
    </message>
    <message>
        <source>The report could not be opened: no program on this computer opened it. Its path, to copy into a web browser:
%1</source>
        <translation>Kunne ikke åpne rapporten: ikke noe program på denne PC-en åpnet den. Kopier stien inn i en nettleser:
%1</translation>
    </message>
    <message>
        <source>Measuring the data-line interval (%1 of %2)</source>
        <translation>Måler tiden mellom datalinjer (%1 av %2)</translation>
    </message>
    <message>
        <source>Gain search: gain %1, %2 of %3 lines</source>
        <translation>Søker forsterkning: %1, %2 av %3 linjer</translation>
    </message>
    <message>
        <source>Calibration set to max gain</source>
        <translation>Kalibrering satt til maks forsterkning</translation>
    </message>
    <message>
        <source>Matching TXP: try %1, TXP %2</source>
        <translation>Tilpasser TXP: forsøk %1, TXP %2</translation>
    </message>
    <message>
        <source>Matching TXP: try %1, no TXP reply</source>
        <translation>Tilpasser TXP: forsøk %1, intet TXP-svar</translation>
    </message>
    <message>
        <source>TXP set to Default</source>
        <translation>TXP satt til standardverdi</translation>
    </message>
    <message>
        <source>Calibration finished: gain %1, TxIC %2</source>
        <translation>Kalibrering ferdig: forsterkning %1, TxIC %2</translation>
    </message>
    <message>
        <source>The installation is complete.

The report of this installation is saved as
%1
in the folder
%2</source>
        <translation>Installasjonen er ferdig.

Rapporten fra installasjonen er lagret som
%1
i mappen
%2</translation>
    </message>
    <message>
        <source>The wizard ends without a calibration stored in the unit.

The report of this installation is saved as
%1
in the folder
%2</source>
        <translation>Veiviseren avslutter uten at noen kalibrering er lagret i enheten.

Rapporten fra installasjonen er lagret som
%1
i mappen
%2</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Åpne rapport</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Vis mappe</translation>
    </message>
    <message>
        <source>The installation is complete.

Its report could not be saved; the log %1 keeps every step.</source>
        <translation>Installasjonen er ferdig.

Rapporten kunne ikke lagres; loggen %1 har med hvert trinn.</translation>
    </message>
    <message>
        <source>The wizard ends without a calibration stored in the unit.

Its report could not be saved; the log %1 keeps every step.</source>
        <translation>Veiviseren avslutter uten at noen kalibrering er lagret i enheten.

Rapporten kunne ikke lagres; loggen %1 har med hvert trinn.</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Vent litt</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, and it is let go as it was before.</source>
        <translation>Ingenting lagres i enheten, og den frigis slik den var før.</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, but the gimbal gain and transmit current set so far stay in its working memory until it is switched off. The unit is let go.</source>
        <translation>Ingenting lagres i enheten, men gimbal-forsterkningen og sendestrømmen som er satt så langt, blir liggende i arbeidsminnet til enheten slås av. Enheten frigis.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>The installation report so far is saved as %1</source>
        <translation>Installasjonsrapporten så langt er lagret som %1</translation>
    </message>
    <message>
        <source>The unit did not answer when asked for its gimbal gain, so the harbour test was stopped before anything was changed.

Check that the unit is connected and switched on, then try again.</source>
        <translation>Enheten svarte ikke da den ble spurt om gimbal-forsterkningen, så havnetesten ble stoppet før noe ble endret.

Kontroller at enheten er tilkoblet og slått på, og prøv igjen.</translation>
    </message>
    <message>
        <source>Could not get minimum strings..Please try again</source>
        <translation>Fikk ikke nok datalinjer. Prøv igjen</translation>
    </message>
    <message>
        <source>The harbour test is still running. Stop it now?</source>
        <translation>Havnetesten pågår fortsatt. Vil du stoppe den nå?</translation>
    </message>
    <message>
        <source>The calibration is still running. Stop it now?</source>
        <translation>Kalibreringen pågår fortsatt. Vil du stoppe den nå?</translation>
    </message>
    <message>
        <source>no %1 value</source>
        <translation>ingen %1-verdi</translation>
    </message>
    <message>
        <source>this frequency</source>
        <translation>denne frekvensen</translation>
    </message>
    <message>
        <source>the %1 band</source>
        <translation>%1-båndet</translation>
    </message>
    <message>
        <source>The tuning database gives %1 for %2, but the unit takes an RF control value from 0 to 255. The value was not written to the unit. Check the tuning database.</source>
        <translation>Tuningdatabasen gir %1 for %2, men enheten tar bare en RF-kontrollverdi fra 0 til 255. Verdien ble ikke skrevet til enheten. Kontroller tuningdatabasen.</translation>
    </message>
    <message>
        <source>The tuning database gives %1 for %2, but the calibration needs a whole number of data lines of at least 1. The calibration was not started. Check the tuning database.</source>
        <translation>Tuningdatabasen gir %1 for %2, men kalibreringen trenger et helt antall datalinjer, minst 1. Kalibreringen ble ikke startet. Kontroller tuningdatabasen.</translation>
    </message>
    <message>
        <source>The tuning database gives %1 for %2, but the gain factor must be a number of at least 0. The calibration was not started. Check the tuning database.</source>
        <translation>Tuningdatabasen gir %1 for %2, men forsterkningsfaktoren må være et tall på minst 0. Kalibreringen ble ikke startet. Kontroller tuningdatabasen.</translation>
    </message>
    <message>
        <source>The tuning database could not be read: %1

The RF control value was not written to the unit.</source>
        <translation>Tuningdatabasen kunne ikke leses: %1

RF-kontrollverdien ble ikke skrevet til enheten.</translation>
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
        <translation>FORSTERKNING</translation>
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
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Previous Gain</source>
        <translation>Forrige verdi</translation>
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
        <translation>Ny verdi</translation>
    </message>
    <message>
        <source>Save support file...</source>
        <translation>Lagre supportfil...</translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation>Legg loggen, kommunikasjonsloggen, rapportene og innstillingene i én .zip til support</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Godta</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tavrin KT Help</source>
        <translation>Tavrin KT hjelp</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>the file could not be saved</source>
        <translation>filen kunne ikke lagres</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nei</translation>
    </message>
    <message>
        <source>Not run.</source>
        <translation>Ikke kjørt.</translation>
    </message>
    <message>
        <source>Not run. %1</source>
        <translation>Ikke kjørt. %1</translation>
    </message>
    <message>
        <source>Tune-pot sweeps</source>
        <translation>Sveip med tuningpotmeteret</translation>
    </message>
    <message>
        <source>Filter %1 response</source>
        <translation>Filter %1 respons</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>ukjent</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Tavrin KT set-up wizard</source>
        <translation>Tavrin KT oppsettsveiviser</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>%1 (a %2 ms pause in each amplitude reading)</source>
        <translation>%1 (%2 ms pause i hver amplitudeavlesning)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>The unit was not found.</source>
        <translation>Enheten ble ikke funnet.</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>System type</source>
        <translation>Systemtype</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Porter</translation>
    </message>
    <message>
        <source>The port settings files were not written.</source>
        <translation>Filene med portinnstillinger ble ikke skrevet.</translation>
    </message>
    <message>
        <source>COM%1 (no GPS found; this port was written)</source>
        <translation>COM%1 (ingen GPS funnet; denne porten ble skrevet)</translation>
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
        <translation>Ingen kanal ble valgt.</translation>
    </message>
    <message>
        <source>Frequency held before</source>
        <translation>Frekvens lagret før</translation>
    </message>
    <message>
        <source>Chosen for</source>
        <translation>Valgt for</translation>
    </message>
    <message>
        <source>calibration only</source>
        <translation>bare kalibrering</translation>
    </message>
    <message>
        <source>settings and tuning</source>
        <translation>innstillinger og tuning</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>ingen avlesning</translation>
    </message>
    <message numerus="yes">
        <source>%n measurement replies were no reading; the log shows what the unit sent.</source>
        <translation>
            <numerusform>%n målesvar var ingen avlesning; loggen viser hva enheten sendte.</numerusform>
            <numerusform>%n målesvar var ingen avlesninger; loggen viser hva enheten sendte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Målt</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Avlesninger</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Lavest</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gjennomsnitt</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Høyest</translation>
    </message>
    <message>
        <source>Input current (mA)</source>
        <translation>Inngangsstrøm (mA)</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Selvtest</translation>
    </message>
    <message>
        <source>A unit that already has a channel set up is not self-tested.</source>
        <translation>En enhet som allerede har en kanal satt opp, blir ikke selvtestet.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>bestått</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>ikke bestått</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Customer settings</source>
        <translation>Kundeinnstillinger</translation>
    </message>
    <message>
        <source>No customer settings were entered.</source>
        <translation>Ingen kundeinnstillinger ble lagt inn.</translation>
    </message>
    <message>
        <source>Echosounder frequency</source>
        <translation>Ekkolodd-frekvens</translation>
    </message>
    <message>
        <source>Minimum depth</source>
        <translation>Minste dybde</translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation>Største dybde</translation>
    </message>
    <message>
        <source>not entered</source>
        <translation>ikke lagt inn</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Transducer beam</source>
        <translation>Svingerstråle</translation>
    </message>
    <message>
        <source>Procedure number</source>
        <translation>Prosedyrenummer</translation>
    </message>
    <message>
        <source>Starting load</source>
        <translation>Første lasting</translation>
    </message>
    <message>
        <source>Final load</source>
        <translation>Siste lasting</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Registers loaded</source>
        <translation>Lastede registre</translation>
    </message>
    <message>
        <source>No registers were loaded by the tuning.</source>
        <translation>Tuningen lastet ingen registre.</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (%2 til %3)</translation>
    </message>
    <message>
        <source>no usable Q from this sweep</source>
        <translation>ingen brukbar Q fra dette sveipet</translation>
    </message>
    <message>
        <source>Filter tuning</source>
        <translation>Filtertuning</translation>
    </message>
    <message>
        <source>The filters were not tuned in this run.</source>
        <translation>Filtrene ble ikke tunet i denne kjøringen.</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Utfall</translation>
    </message>
    <message>
        <source>stored in the unit</source>
        <translation>lagret i enheten</translation>
    </message>
    <message>
        <source>stopped, nothing stored: %1</source>
        <translation>stoppet, ingenting lagret: %1</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Best tune pot</source>
        <translation>Beste tuningpot</translation>
    </message>
    <message>
        <source>Final Q pot</source>
        <translation>Endelig Q-pot</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Sveip</translation>
    </message>
    <message>
        <source>Measured Q</source>
        <translation>Målt Q</translation>
    </message>
    <message>
        <source>Lower edge (kHz)</source>
        <translation>Nedre kant (kHz)</translation>
    </message>
    <message>
        <source>Centre (kHz)</source>
        <translation>Senter (kHz)</translation>
    </message>
    <message>
        <source>Upper edge (kHz)</source>
        <translation>Øvre kant (kHz)</translation>
    </message>
    <message>
        <source>Peak (V)</source>
        <translation>Topp (V)</translation>
    </message>
    <message>
        <source>Database Q</source>
        <translation>Database-Q</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Samsvar</translation>
    </message>
    <message>
        <source>%1, before the calibration at sea</source>
        <translation>%1, før kalibreringen til sjøs</translation>
    </message>
    <message>
        <source>%1, after the calibration at sea</source>
        <translation>%1, etter kalibreringen til sjøs</translation>
    </message>
    <message>
        <source>Harbour test</source>
        <translation>Havnetest</translation>
    </message>
    <message>
        <source>Run at</source>
        <translation>Kjørt kl.</translation>
    </message>
    <message>
        <source>not passed: the unit did not give its gain</source>
        <translation>ikke bestått: enheten oppga ikke forsterkningen sin</translation>
    </message>
    <message>
        <source>Data lines heard</source>
        <translation>Datalinjer mottatt</translation>
    </message>
    <message>
        <source>Gain of the unit before and after</source>
        <translation>Enhetens forsterkning før og etter</translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation>Kalibrering til sjøs</translation>
    </message>
    <message>
        <source>Gimbal gain</source>
        <translation>Gimbal-forsterkning</translation>
    </message>
    <message>
        <source>TxIC</source>
        <translation>TxIC</translation>
    </message>
    <message>
        <source>Last TXP read</source>
        <translation>Sist leste TXP</translation>
    </message>
    <message>
        <source>TXP tries</source>
        <translation>TXP-forsøk</translation>
    </message>
    <message>
        <source>Stored in the unit</source>
        <translation>Lagret i enheten</translation>
    </message>
    <message>
        <source>yes (Finish)</source>
        <translation>ja (Fullfør)</translation>
    </message>
    <message>
        <source>not yet: Finish stores it</source>
        <translation>ikke ennå: Fullfør lagrer den</translation>
    </message>
    <message>
        <source>Tavrin KT installation report %1</source>
        <translation>Tavrin KT installasjonsrapport %1</translation>
    </message>
    <message>
        <source>Tavrin KT installation report</source>
        <translation>Tavrin KT installasjonsrapport</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Laget %1</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatur (°C)</translation>
    </message>
    <message>
        <source>The plots cannot be drawn: %1</source>
        <translation>Kurvene kan ikke tegnes: %1</translation>
    </message>
</context>
<context>
    <name>PortHolders</name>
    <message>
        <source>%1 (process %2, this program)</source>
        <translation>%1 (prosess %2, dette programmet)</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (prosess %2)</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 og %2 til</translation>
    </message>
    <message>
        <source>%1 is running: it takes new USB serial adapters for itself and keeps them busy. Stop it (%2) and try again.</source>
        <translation>%1 kjører: den tar nye USB-serieadaptere til seg og holder dem opptatt. Stopp den (%2) og prøv igjen.</translation>
    </message>
    <message>
        <source>it is in use by another program: %1. Close that program and try again.</source>
        <translation>den er i bruk av et annet program: %1. Lukk det programmet og prøv igjen.</translation>
    </message>
    <message>
        <source>it is in use by another program. %1</source>
        <translation>den er i bruk av et annet program. %1</translation>
    </message>
    <message>
        <source>it is in use by another program. Close that program and try again.</source>
        <translation>den er i bruk av et annet program. Lukk det programmet og prøv igjen.</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>  [practice]</source>
        <translation>  [øving]</translation>
    </message>
    <message>
        <source>PRACTICE: replaying the recorded %1. Files go to %2</source>
        <translation>ØVING: spiller av opptaket %1. Filer lagres i %2</translation>
    </message>
    <message>
        <source>PRACTICE: replaying the recorded %1, %2 speed. Files go to %3</source>
        <translation>ØVING: spiller av opptaket %1, hastighet %2. Filer lagres i %3</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT and GPS. Files go to %1</source>
        <translation>ØVING: simulert Tavrin KT og GPS. Filer lagres i %1</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT. Files go to %1</source>
        <translation>ØVING: simulert Tavrin KT. Filer lagres i %1</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT and GPS, %1 speed. Files go to %2</source>
        <translation>ØVING: simulert Tavrin KT og GPS, hastighet %1. Filer lagres i %2</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT, %1 speed. Files go to %2</source>
        <translation>ØVING: simulert Tavrin KT, hastighet %1. Filer lagres i %2</translation>
    </message>
    <message>
        <source>The practice folder %1 cannot be used: it must be a folder that can be created and written, and neither the program folder nor the mapping program&apos;s folder, whose files practice must not replace.</source>
        <translation>Øvingsmappen %1 kan ikke brukes: den må kunne opprettes og skrives til, og kan verken være programmappen eller mappen til kartprogrammet, der øvingen ikke skal erstatte filene.</translation>
    </message>
    <message>
        <source>No practice folder can be created (tried %1 and %2).</source>
        <translation>Ingen øvingsmappe kan opprettes (prøvde %1 og %2).</translation>
    </message>
    <message>
        <source>The simulated unit&apos;s state %1 cannot be read (%2).</source>
        <translation>Tilstanden til den simulerte enheten %1 kan ikke leses (%2).</translation>
    </message>
    <message>
        <source>The simulated unit&apos;s state %1 is damaged: %2. Delete the file to start again with a new unit.</source>
        <translation>Tilstanden til den simulerte enheten %1 er skadet: %2. Slett filen for å begynne på nytt med en ny enhet.</translation>
    </message>
    <message>
        <source>The simulated unit&apos;s state %1 cannot be saved (%2).</source>
        <translation>Tilstanden til den simulerte enheten %1 kan ikke lagres (%2).</translation>
    </message>
</context>
<context>
    <name>SupportFile</name>
    <message>
        <source>Save support file...</source>
        <translation>Lagre supportfil...</translation>
    </message>
    <message>
        <source>The support file could not be written to %1: %2. Choose a folder you can write to (your home folder or a USB stick) and try again.</source>
        <translation>Supportfilen kunne ikke skrives til %1: %2. Velg en mappe du kan skrive til (hjemmemappen din eller en USB-pinne) og prøv igjen.</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Zip-filer (*.zip)</translation>
    </message>
    <message>
        <source>The support file is saved:
%1
in the folder
%2

Send this one file to support.</source>
        <translation>Supportfilen er lagret:
%1
i mappen
%2

Send denne ene filen til support.</translation>
    </message>
</context>
<context>
    <name>TuningCharts</name>
    <message>
        <source>The tuning plots cannot be shown: %1</source>
        <translation>Tuningkurvene kan ikke vises: %1</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filter %1</translation>
    </message>
    <message>
        <source>Tune pot position</source>
        <translation>Potmeterstilling</translation>
    </message>
    <message>
        <source>RF amplitude</source>
        <translation>RF-amplitude</translation>
    </message>
    <message>
        <source>Filter %1 best pot</source>
        <translation>Filter %1 beste pot</translation>
    </message>
    <message>
        <source>Test frequency (kHz), logarithmic</source>
        <translation>Testfrekvens (kHz), logaritmisk</translation>
    </message>
    <message>
        <source>Amplitude (V)</source>
        <translation>Amplitude (V)</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Respons</translation>
    </message>
    <message>
        <source>0.707 of peak</source>
        <translation>0.707 av topp</translation>
    </message>
    <message>
        <source>Band edges</source>
        <translation>Båndkanter</translation>
    </message>
    <message>
        <source>Upper edge</source>
        <translation>Øvre kant</translation>
    </message>
    <message>
        <source>Tuning sweeps</source>
        <translation>Tuningsveip</translation>
    </message>
    <message>
        <source>Filter response</source>
        <translation>Filterrespons</translation>
    </message>
    <message>
        <source>Filter %1: best pot %2 (reading %3)</source>
        <translation>Filter %1: beste pot %2 (måling %3)</translation>
    </message>
    <message>
        <source>Filter %1 response, sweep %2</source>
        <translation>Filter %1 respons, sveip %2</translation>
    </message>
    <message>
        <source>Filter %1 response, sweep %2: measuring</source>
        <translation>Filter %1 respons, sveip %2: måler</translation>
    </message>
    <message>
        <source>Filter %1, sweep %2: no usable Q, database Q %3 (%4 to %5)</source>
        <translation>Filter %1, sveip %2: ingen brukbar Q, database-Q %3 (%4 til %5)</translation>
    </message>
    <message>
        <source>Filter %1, sweep %2: Q %3, database Q %4 (%5 to %6): matched</source>
        <translation>Filter %1, sveip %2: Q %3, database-Q %4 (%5 til %6): samsvarer</translation>
    </message>
    <message>
        <source>Filter %1, sweep %2: Q %3, database Q %4 (%5 to %6): not matched</source>
        <translation>Filter %1, sveip %2: Q %3, database-Q %4 (%5 til %6): samsvarer ikke</translation>
    </message>
    <message>
        <source>Filter %1 response</source>
        <translation>Filter %1 respons</translation>
    </message>
    <message>
        <source>Sweep %1</source>
        <translation>Sveip %1</translation>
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
        <translation>VELKOMMEN</translation>
    </message>
    <message>
        <source>SETUP SOFTWARE</source>
        <translation>OPPSETTSPROGRAM</translation>
    </message>
    <message>
        <source>Version 1.22</source>
        <translation>Versjon 1.22</translation>
    </message>
    <message>
        <source>Platform :    Windows</source>
        <translation>Plattform:    Windows</translation>
    </message>
    <message>
        <source>Tavrin KT echosounder interface - installation and commissioning</source>
        <translation>Tavrin KT grensesnitt for ekkolodd - installasjon og idriftsettelse</translation>
    </message>
</context>
<context>
    <name>kt::ChannelWindow</name>
    <message>
        <source>Channel number outof range.Channel set to 1.Please restart KT</source>
        <translation>Kanalnummeret er utenfor området. Kanal satt til 1. Start KT på nytt</translation>
    </message>
    <message>
        <source>Can&apos;t find </source>
        <translation>Finner ikke </translation>
    </message>
</context>
<context>
    <name>kt::FileLocations</name>
    <message>
        <source>The folder %1 cannot be created or written. The programs in %2 keep their log, the port settings and the reports there, since their own folder cannot be written. Check that folder&apos;s permissions and the free space on the disk.</source>
        <translation>Mappen %1 kan ikke opprettes eller skrives til. Programmene i %2 legger loggen, portinnstillingene og rapportene der, fordi deres egen mappe ikke kan skrives til. Sjekk rettighetene til mappen og ledig plass på disken.</translation>
    </message>
</context>
<context>
    <name>kt::Form2</name>
    <message>
        <source>How the Tavrin KT, the PC, the power supply, the GPS and the echosounder are connected</source>
        <translation>Slik kobles Tavrin KT, PC-en, strømforsyningen, GPS-en og ekkoloddet sammen</translation>
    </message>
</context>
<context>
    <name>kt::Form3</name>
    <message>
        <source>Please verify that the GPS is connected, switched ON and correctly set up.%1If the GPS is not detected you can add the GPS COM  port number  manually to  %2 file.%3Please Click ------&gt; button to proceed.</source>
        <translation>Kontroller at GPS-en er tilkoblet, slått PÅ og riktig satt opp.%1Blir ikke GPS-en funnet, kan du legge inn GPS-ens COM-portnummer manuelt i filen %2.%3Klikk --------&gt; for å gå videre.</translation>
    </message>
    <message>
        <source>Listing the COM ports ...</source>
        <translation>Lister opp COM-portene ...</translation>
    </message>
    <message>
        <source>Waiting for the next search ...</source>
        <translation>Venter på neste søk ...</translation>
    </message>
    <message>
        <source>Trying %1 ...</source>
        <translation>Prøver %1 ...</translation>
    </message>
    <message>
        <source>Listening for the GPS on %1 ...</source>
        <translation>Lytter etter GPS-en på %1 ...</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>ikke funnet</translation>
    </message>
</context>
<context>
    <name>kt::Form4</name>
    <message>
        <source>Loading Channel Selection Page Please Wait..</source>
        <translation>Laster kanalvalg, vent litt ...</translation>
    </message>
</context>
<context>
    <name>kt::Form6</name>
    <message>
        <source>Decimals with a full stop: %1</source>
        <translation>Desimaler med punktum: %1</translation>
    </message>
</context>
<context>
    <name>kt::GainWindow</name>
    <message>
        <source>Can&apos;t find </source>
        <translation>Finner ikke </translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>Ikke mottatt</translation>
    </message>
</context>
<context>
    <name>kt::Link</name>
    <message>
        <source>The value %1 does not fit in one byte (0..255).</source>
        <translation>Verdien %1 får ikke plass i én byte (0..255).</translation>
    </message>
    <message>
        <source>A 16-bit value is not a number.</source>
        <translation>En 16-bits verdi er ikke et tall.</translation>
    </message>
    <message>
        <source>The value %1 cannot be sent as a 16-bit value (0..65535).</source>
        <translation>Verdien %1 kan ikke sendes som 16-bits verdi (0..65535).</translation>
    </message>
    <message>
        <source>A pause of %1 x 10 ms is out of range.</source>
        <translation>En pause på %1 x 10 ms er utenfor området.</translation>
    </message>
</context>
<context>
    <name>kt::Page</name>
    <message>
        <source>%1

Check the connection, then find the unit again.</source>
        <translation>%1

Kontroller tilkoblingen, og finn enheten på nytt.</translation>
    </message>
</context>
<context>
    <name>kt::SerialLink</name>
    <message>
        <source>The port is not open.</source>
        <translation>Porten er ikke åpen.</translation>
    </message>
    <message>
        <source>no device is assigned to it.</source>
        <translation>ingen enhetsfil er tilordnet den.</translation>
    </message>
    <message>
        <source>the device %1 is not present. Check the cable or USB adapter, or the port map in tavrinkt.ini.</source>
        <translation>enhetsfilen %1 finnes ikke. Kontroller kabelen eller USB-adapteren, eller portoversikten i tavrinkt.ini.</translation>
    </message>
    <message>
        <source>you have no permission to use it. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>du har ikke tillatelse til å bruke den. Legg brukeren din til i gruppen dialout (sudo usermod -aG dialout $USER), og logg så ut og inn igjen.</translation>
    </message>
    <message>
        <source>the port did not open.</source>
        <translation>porten lot seg ikke åpne.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kan ikke åpnes: %2</translation>
    </message>
    <message>
        <source>%1 does not accept data (the line is stalled).</source>
        <translation>%1 tar ikke imot data (linjen står fast).</translation>
    </message>
    <message>
        <source>The line to %1 was lost while reading (%2). Check the cable.</source>
        <translation>Forbindelsen til %1 ble brutt under lesing (%2). Kontroller kabelen.</translation>
    </message>
    <message>
        <source>The line to %1 was lost while writing (%2). Check the cable.</source>
        <translation>Forbindelsen til %1 ble brutt under skriving (%2). Kontroller kabelen.</translation>
    </message>
</context>
<context>
    <name>kt::SettingsFiles</name>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>%1 inneholder «%2», som ikke er et tall.</translation>
    </message>
    <message>
        <source>%1 was not found in %2.</source>
        <translation>Fant ikke %1 i %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kunne ikke skrives: %2</translation>
    </message>
    <message>
        <source>comms.ini does not hold a GPS port and a unit port.</source>
        <translation>comms.ini inneholder ikke både en GPS-port og en enhetsport.</translation>
    </message>
    <message>
        <source>comms.ini names COM%1; the unit port must be 1 to 16.</source>
        <translation>comms.ini angir COM%1; enhetens port må være fra 1 til 16.</translation>
    </message>
    <message>
        <source>banks.ini does not hold the number of channels.</source>
        <translation>banks.ini inneholder ikke antall kanaler.</translation>
    </message>
</context>
<context>
    <name>kt::ToolWindow</name>
    <message>
        <source>The log file %1 cannot be written (%2). The tool goes on, but its steps are not being recorded.</source>
        <translation>Loggfilen %1 kan ikke skrives (%2). Verktøyet fortsetter, men trinnene blir ikke logget.</translation>
    </message>
    <message>
        <source>The wire journal %1 cannot be written (%2). The tool goes on, but what goes over the line is not being recorded.</source>
        <translation>Kommunikasjonsloggen %1 kan ikke skrives (%2). Verktøyet fortsetter, men det som går over linjen, blir ikke logget.</translation>
    </message>
    <message>
        <source>%1

The unit is looked for on COM1.</source>
        <translation>%1

Leter etter enheten på COM1.</translation>
    </message>
    <message>
        <source>%1

Only channel 1 can be chosen.</source>
        <translation>%1

Bare kanal 1 kan velges.</translation>
    </message>
    <message>
        <source>Reading the unit...</source>
        <translation>Leser enheten...</translation>
    </message>
</context>
<context>
    <name>kt::TuningDatabase</name>
    <message>
        <source>The tuning database %1 cannot be read: wrong password or damaged file. Check the password in the [database] section of tavrinkt.ini.</source>
        <translation>Tuningdatabasen %1 kan ikke leses: feil passord eller skadet fil. Kontroller passordet i seksjonen [database] i tavrinkt.ini.</translation>
    </message>
    <message>
        <source>The tuning database engine SQLCipher cannot be loaded: %1</source>
        <translation>Databasemotoren SQLCipher for tuningdatabasen kan ikke lastes: %1</translation>
    </message>
    <message>
        <source>The tuning database engine %1 is not SQLCipher: it cannot read the encrypted file.</source>
        <translation>Databasemotoren %1 for tuningdatabasen er ikke SQLCipher: den kan ikke lese den krypterte filen.</translation>
    </message>
    <message>
        <source>The tuning database has no table %1.</source>
        <translation>Tuningdatabasen har ingen tabell %1.</translation>
    </message>
    <message>
        <source>The tuning database has no column %1.</source>
        <translation>Tuningdatabasen har ingen kolonne %1.</translation>
    </message>
    <message>
        <source>The tuning database table %1 has no column %2.</source>
        <translation>Tabellen %1 i tuningdatabasen har ingen kolonne %2.</translation>
    </message>
    <message>
        <source>The tuning database cannot answer a query: %1.</source>
        <translation>Tuningdatabasen kan ikke svare på en spørring: %1.</translation>
    </message>
    <message>
        <source>The tuning database is damaged (%1).</source>
        <translation>Tuningdatabasen er skadet (%1).</translation>
    </message>
    <message>
        <source>The tuning database cannot be read: %1.</source>
        <translation>Tuningdatabasen kan ikke leses: %1.</translation>
    </message>
    <message>
        <source>The tuning database was not found: %1</source>
        <translation>Fant ikke tuningdatabasen: %1</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be opened (%2).</source>
        <translation>Tuningdatabasen %1 kan ikke åpnes (%2).</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be opened: no password is set in the [database] section of tavrinkt.ini.</source>
        <translation>Tuningdatabasen %1 kan ikke åpnes: det er ikke satt noe passord i seksjonen [database] i tavrinkt.ini.</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot take its password (%2).</source>
        <translation>Passordet kan ikke settes for tuningdatabasen %1 (%2).</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be read (%2).</source>
        <translation>Tuningdatabasen %1 kan ikke leses (%2).</translation>
    </message>
    <message>
        <source>The tuning data cannot be written to %1: %2</source>
        <translation>Tuningdataene kan ikke skrives til %1: %2</translation>
    </message>
    <message>
        <source>The tuning database table &quot;%1&quot; holds %2 in column &quot;%3&quot; (%4).</source>
        <translation>Tabellen &quot;%1&quot; i tuningdatabasen har %2 i kolonnen &quot;%3&quot; (%4).</translation>
    </message>
    <message>
        <source>an empty value</source>
        <translation>en tom verdi</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot;</source>
        <translation>verdien &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a binary value</source>
        <translation>en binærverdi</translation>
    </message>
    <message>
        <source>the value %1</source>
        <translation>verdien %1</translation>
    </message>
    <message>
        <source>a number is needed</source>
        <translation>det må være et tall</translation>
    </message>
    <message>
        <source>a whole number from -32768 to 32767 is needed</source>
        <translation>det må være et heltall fra -32768 til 32767</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647 is needed</source>
        <translation>det må være et heltall fra -2147483648 til 2147483647</translation>
    </message>
    <message>
        <source>a number or a text is needed</source>
        <translation>det må være et tall eller en tekst</translation>
    </message>
    <message>
        <source>The tuning database needs a password; none is set.</source>
        <translation>Tuningdatabasen trenger et passord, men det er ikke satt noe.</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be written: %2</source>
        <translation>Tuningdatabasen %1 kan ikke skrives: %2</translation>
    </message>
</context>
<context>
    <name>kt::Wizard</name>
    <message>
        <source>The log file %1 cannot be written (%2). The installation goes on, but its steps are not being recorded.</source>
        <translation>Loggfilen %1 kan ikke skrives (%2). Installasjonen fortsetter, men trinnene blir ikke logget.</translation>
    </message>
    <message>
        <source>The wire journal %1 cannot be written (%2). The installation goes on, but what goes over the line is not being recorded.</source>
        <translation>Kommunikasjonsloggen %1 kan ikke skrives (%2). Installasjonen fortsetter, men det som går over linjen, blir ikke logget.</translation>
    </message>
    <message>
        <source>The installation report %1 cannot be written (%2). The installation itself is not affected and the log keeps every step.</source>
        <translation>Installasjonsrapporten %1 kan ikke skrives (%2). Selve installasjonen påvirkes ikke, og loggen har med hvert trinn.</translation>
    </message>
</context>
</TS>
