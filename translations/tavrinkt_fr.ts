<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChannelForm</name>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>CHANNEL SELECTION</source>
        <translation>CHOIX DU CANAL</translation>
    </message>
    <message>
        <source>Present Active Channel</source>
        <translation>Canal actif actuel</translation>
    </message>
    <message>
        <source>Please select channel and press FINISH button</source>
        <translation>Choisissez le canal et appuyez sur TERMINER</translation>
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
        <translation>Fichier d&apos;assistance...</translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation>Réunit le journal, le journal des échanges, les rapports et les réglages dans un seul .zip pour l&apos;assistance</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>TERMINER</translation>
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
        <translation>Boîtier d&apos;interface sondeur - assistant d&apos;installation</translation>
    </message>
    <message>
        <source>The installation, step by step</source>
        <translation>L&apos;installation, étape par étape</translation>
    </message>
    <message>
        <source>Connect the unit</source>
        <translation>Brancher le boîtier</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Connect the GPS</source>
        <translation>Brancher le GPS</translation>
    </message>
    <message>
        <source>Find the unit</source>
        <translation>Trouver le boîtier</translation>
    </message>
    <message>
        <source>Choose a channel</source>
        <translation>Choisir le canal</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Customer settings</source>
        <translation>Réglages client</translation>
    </message>
    <message>
        <source>Depth range</source>
        <translation>Profondeurs</translation>
    </message>
    <message>
        <source>Transducer beam</source>
        <translation>Ouverture faisceau</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>Harbour test</source>
        <translation>Essai au port</translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation>Étalonnage en mer</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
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
        <translation>Schéma de branchement</translation>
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
        <translation>Alimentation secteur 5 Vcc</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>USB cable</source>
        <translation>Câble USB</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>RS232 Cable</source>
        <translation>Câble RS232</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>XLR connector</source>
        <translation>Connecteur XLR</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Tavrin KT Installation CD</source>
        <translation>CD d&apos;installation Tavrin KT</translation>
    </message>
    <message>
        <source>USB driver files are located in Tavrin KT Installation CD root directory\USB_Driver </source>
        <translation>Les pilotes USB se trouvent sur le CD d&apos;installation Tavrin KT, dossier \USB_Driver </translation>
    </message>
    <message>
        <source>INSTRUCTIONS :    </source>
        <translation>CONSIGNES :    </translation>
    </message>
    <message>
        <source>Connect Tavrin KT as per the drawing shown above.</source>
        <translation>Branchez le Tavrin KT comme sur le schéma ci-dessus.</translation>
    </message>
    <message>
        <source>Connect Tavrin KT to the PC using either USB or COM port.</source>
        <translation>Reliez le Tavrin KT au PC par l&apos;USB ou par un port COM.</translation>
    </message>
    <message>
        <source>Do not connect both USB and COM port</source>
        <translation>Ne branchez pas à la fois l&apos;USB et le port COM</translation>
    </message>
    <message>
        <source>If using a COM port, supply power to the Tavrin KT using the Power Supply</source>
        <translation>Sur un port COM, branchez le Tavrin KT sur l&apos;alimentation secteur</translation>
    </message>
    <message>
        <source>Turn OFF the echosounder until instructed to switch on. Otherwise the settings may not be correct.</source>
        <translation>Laissez le sondeur ÉTEINT jusqu&apos;à ce qu&apos;on vous demande de l&apos;allumer, sinon les réglages risquent d&apos;être faux.</translation>
    </message>
    <message>
        <source>Connect the GPS to one of the PC COM ports</source>
        <translation>Branchez le GPS sur un port COM du PC</translation>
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
        <translation>ÉTAT DE LA CONNEXION</translation>
    </message>
    <message>
        <source>Tavrin KT connected to</source>
        <translation>Tavrin KT branché sur</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Attente...</translation>
    </message>
    <message>
        <source>GPS connected  to</source>
        <translation>GPS branché sur</translation>
    </message>
    <message>
        <source>Tavrin KT system Type</source>
        <translation>Type de système Tavrin KT</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Numéro de version</translation>
    </message>
    <message>
        <source>No of free COM ports</source>
        <translation>Nb de ports COM libres</translation>
    </message>
    <message>
        <source>-----</source>
        <translation>-----</translation>
    </message>
    <message>
        <source>Port numbers are: (This includes COM devices such as modems etc.)</source>
        <translation>Numéros des ports : (y compris les appareils COM tels que modems, etc.)</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>This procedure may taske few minutes.</source>
        <translation>Cette opération peut prendre quelques minutes.</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Note : </translation>
    </message>
    <message>
        <source>If Tavrin KT is not detected, please correct the problem and retry</source>
        <translation>Si le Tavrin KT n&apos;est pas détecté, corrigez le problème et réessayez</translation>
    </message>
    <message>
        <source>WARNING :</source>
        <translation>ATTENTION :</translation>
    </message>
    <message>
        <source>Please verify that the GPS is connected, switched ON and correctly set up.                   If the GPS is not detected you can add the GPS COM  port number  manually to  C:\Plotvane\comms.ini file.                            Please Click ------&gt; button to proceed.</source>
        <translation>Vérifiez que le GPS est branché, ALLUMÉ et bien configuré.                   Si le GPS n&apos;est pas détecté, vous pouvez ajouter à la main le numéro de son port COM dans le fichier C:\Plotvane\comms.ini.                            Appuyez sur le bouton ------&gt; pour continuer.</translation>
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
        <translation>Système de pêche 1 canal</translation>
    </message>
    <message>
        <source>2 Channel Survey System</source>
        <translation>Système de levé 2 canaux</translation>
    </message>
    <message>
        <source>4 Channel Survey System</source>
        <translation>Système de levé 4 canaux</translation>
    </message>
    <message>
        <source>No COM port could be opened, so no Tavrin KT was asked. Check that the unit has power and its cable is plugged in at both ends, and that the port map in %1 names the device of each COM port. Then press &lt;-------- and --------&gt; to search again.</source>
        <translation>Aucun port COM n&apos;a pu être ouvert : aucun Tavrin KT n&apos;a donc été interrogé. Vérifiez que le boîtier est alimenté, que son câble est branché aux deux bouts et que la table des ports dans %1 indique le périphérique de chaque port COM. Puis appuyez sur &lt;-------- et --------&gt; pour relancer la recherche.</translation>
    </message>
    <message>
        <source>No Tavrin KT answered on %1. Check that the unit has power and its cable is plugged in at both ends, and that the port map in %2 names the device of each COM port. Then press &lt;-------- and --------&gt; to search again.</source>
        <translation>Aucun Tavrin KT n&apos;a répondu sur %1. Vérifiez que le boîtier est alimenté, que son câble est branché aux deux bouts et que la table des ports dans %2 indique le périphérique de chaque port COM. Puis appuyez sur &lt;-------- et --------&gt; pour relancer la recherche.</translation>
    </message>
    <message>
        <source>%1

The tools read the unit&apos;s port from this file. Make the folder writable, then press -------&gt; again.</source>
        <translation>%1

Les outils lisent le port du boîtier dans ce fichier. Rendez le dossier accessible en écriture, puis appuyez de nouveau sur --------&gt;.</translation>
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
        <translation>CHOIX DU CANAL</translation>
    </message>
    <message>
        <source>CHANNEL   1</source>
        <translation>CANAL   1</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Already calibrated</source>
        <translation>Déjà étalonné</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>RÉGLAGES</translation>
    </message>
    <message>
        <source>GO TO CALIBRATION</source>
        <translation>ALLER À L&apos;ÉTALONNAGE</translation>
    </message>
    <message>
        <source>CHANNEL 2</source>
        <translation>CANAL 2</translation>
    </message>
    <message>
        <source>CHANNEL 3</source>
        <translation>CANAL 3</translation>
    </message>
    <message>
        <source>CHANNEL 4</source>
        <translation>CANAL 4</translation>
    </message>
    <message>
        <source>GO TO CALIBRATION </source>
        <translation>ALLER À L&apos;ÉTALONNAGE </translation>
    </message>
    <message>
        <source>Active Channel</source>
        <translation>Canal actif</translation>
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
        <translation>Le numéro de canal actif lu est hors limites. Canal actif remis à 1. Redémarrez le KT et cliquez sur OK</translation>
    </message>
    <message>
        <source>Can&apos;t find</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>SELF TEST</source>
        <translation>AUTOTEST</translation>
    </message>
    <message>
        <source>Please wait whilst system performs a self test</source>
        <translation>Patientez pendant l&apos;autotest du système</translation>
    </message>
    <message>
        <source>SYSTEM PASSED SELF TEST</source>
        <translation>AUTOTEST RÉUSSI</translation>
    </message>
    <message>
        <source>Register %1 (%2) cannot be loaded: %3 has no value. Check the tuning database. Nothing has been sent to the unit.</source>
        <translation>Le registre %1 (%2) ne peut pas être chargé : %3 n&apos;a pas de valeur. Vérifiez la base de données d&apos;accord. Rien n&apos;a été envoyé au boîtier.</translation>
    </message>
    <message>
        <source>Register %1 (%2) cannot be loaded with the value %3 (%4): it must be a whole number from 0 to %5. Nothing has been sent to the unit.</source>
        <translation>Le registre %1 (%2) ne peut pas recevoir la valeur %3 (%4) : il faut un nombre entier de 0 à %5. Rien n&apos;a été envoyé au boîtier.</translation>
    </message>
    <message>
        <source>The self test cannot start: the tuning database cannot be read (%1).</source>
        <translation>L&apos;autotest ne peut pas démarrer : la base de données d&apos;accord est illisible (%1).</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, but the register values the self test has loaded stay in its working memory until it is switched off. The unit is let go.</source>
        <translation>Rien ne sera enregistré dans le boîtier, mais les valeurs de registres chargées par l&apos;autotest restent dans sa mémoire de travail jusqu&apos;à ce qu&apos;il soit éteint. Le boîtier est libéré.</translation>
    </message>
    <message>
        <source>The Tavrin KT did not answer the self test measurements, so the self test has not passed. Check that the unit is powered and its cable is plugged in, then choose the channel again.</source>
        <translation>Le Tavrin KT n&apos;a pas répondu aux mesures de l&apos;autotest : l&apos;autotest a échoué. Vérifiez que le boîtier est alimenté et que son câble est branché, puis choisissez à nouveau le canal.</translation>
    </message>
    <message>
        <source>The Tavrin KT answered the self test measurements, but not one answer was a reading (the log shows what it sent), so the self test has not passed. Check the cable and that the port is the unit&apos;s, then choose the channel again.</source>
        <translation>Le Tavrin KT a répondu aux mesures de l&apos;autotest, mais aucune réponse n&apos;était une mesure (le journal montre ce qu&apos;il a envoyé) : l&apos;autotest a échoué. Vérifiez le câble et que le port est bien celui du boîtier, puis choisissez à nouveau le canal.</translation>
    </message>
    <message>
        <source>TimeOut,Please restart KT and click OK </source>
        <translation>Délai dépassé. Redémarrez le KT et cliquez sur OK</translation>
    </message>
    <message>
        <source>The self test is still running. Stop it now?</source>
        <translation>L&apos;autotest est toujours en cours. L&apos;arrêter maintenant ?</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>non démarré : %1</translation>
    </message>
    <message>
        <source>the unit answered no measurement command</source>
        <translation>le boîtier n&apos;a répondu à aucune commande de mesure</translation>
    </message>
    <message>
        <source>no measurement reply of the unit was a reading</source>
        <translation>aucune réponse de mesure du boîtier n&apos;était une lecture</translation>
    </message>
    <message>
        <source>the unit answered the measurements</source>
        <translation>le boîtier a répondu aux mesures</translation>
    </message>
    <message>
        <source>timed out: the unit did not finish the self test</source>
        <translation>délai dépassé : le boîtier n&apos;a pas terminé l&apos;autotest</translation>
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
        <translation>RÉGLAGES CLIENT</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <translation>CONSIGNES</translation>
    </message>
    <message>
        <source>Please enter the settings for your system</source>
        <translation>Saisissez les réglages de votre système</translation>
    </message>
    <message>
        <source>Make sure that you have turned OFF the echosounder</source>
        <translation>Vérifiez que le sondeur est bien ÉTEINT</translation>
    </message>
    <message>
        <source>Channel Selected</source>
        <translation>Canal choisi</translation>
    </message>
    <message>
        <source>Echosounder Frequency (kHz)</source>
        <translation>Fréquence du sondeur (kHz)</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Other Freq</source>
        <translation>Autre fréq.</translation>
    </message>
    <message>
        <source>Desired Depth Range</source>
        <translation>Plage de profondeur</translation>
    </message>
    <message>
        <source>Minimum Depth</source>
        <translation>Profondeur minimale</translation>
    </message>
    <message>
        <source>From 0.4 metres</source>
        <translation>À partir de 0.4 m</translation>
    </message>
    <message>
        <source>Maximum Depth</source>
        <translation>Profondeur maximale</translation>
    </message>
    <message>
        <source>Up to 1500 metres</source>
        <translation>Jusqu&apos;à 1500 m</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Fathoms</source>
        <translation>Brasses</translation>
    </message>
    <message>
        <source>Power Output  (kW RMS)</source>
        <translation>Puissance émise (kW RMS)</translation>
    </message>
    <message>
        <source>Up to 1kW</source>
        <translation>Jusqu&apos;à 1 kW</translation>
    </message>
    <message>
        <source>Up to 3kw</source>
        <translation>Jusqu&apos;à 3 kW</translation>
    </message>
    <message>
        <source>Up to 10kw</source>
        <translation>Jusqu&apos;à 10 kW</translation>
    </message>
    <message>
        <source>Transducer Type</source>
        <translation>Type de transducteur</translation>
    </message>
    <message>
        <source>Please select Transducer</source>
        <translation>Choisissez le transducteur</translation>
    </message>
    <message>
        <source>&lt;=15 Degrees</source>
        <translation>&lt;=15 degrés</translation>
    </message>
    <message>
        <source>&gt;15 Degrees</source>
        <translation>&gt;15 degrés</translation>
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
        <translation>Choisissez la fréquence de votre sondeur</translation>
    </message>
    <message>
        <source>Please Enter your echosounder frequency</source>
        <translation>Saisissez la fréquence de votre sondeur</translation>
    </message>
    <message>
        <source>Please Enter Proper frequency number </source>
        <translation>Saisissez une fréquence valide (un nombre)</translation>
    </message>
    <message>
        <source>Enter Valid Frequency Between 20 to 255 KHZ</source>
        <translation>Saisissez une fréquence valide entre 20 et 255 kHz</translation>
    </message>
    <message>
        <source>Please Enter Min Depth </source>
        <translation>Saisissez la profondeur minimale</translation>
    </message>
    <message>
        <source>Please Enter Proper MinimumDepth number </source>
        <translation>Saisissez une profondeur minimale valide (un nombre)</translation>
    </message>
    <message>
        <source>Please Enter valid Min Depth (atleast 0.4 meters or more )</source>
        <translation>Saisissez une profondeur minimale valide (au moins 0.4 m)</translation>
    </message>
    <message>
        <source>Frequency not in Limits of 20 to 255khz</source>
        <translation>Fréquence hors limites (20 à 255 kHz)</translation>
    </message>
    <message>
        <source>Minimum Depth not &gt; 0.4m</source>
        <translation>Profondeur minimale inférieure à 0.4 m</translation>
    </message>
    <message>
        <source>Minimum depth is too shallow for  these settings</source>
        <translation>Profondeur minimale trop faible pour ces réglages</translation>
    </message>
    <message>
        <source>Minimum depth is too Deep for  these settings</source>
        <translation>Profondeur minimale trop grande pour ces réglages</translation>
    </message>
    <message>
        <source>Found Some error in Values Selected, Please Try again</source>
        <translation>Erreur dans les valeurs choisies, réessayez</translation>
    </message>
    <message>
        <source>The echosounder frequency &quot;%1&quot; is not a number. Please choose the frequency from the list, or choose Other and type it in kHz in the Other Freq box.</source>
        <translation>La fréquence du sondeur « %1 » n&apos;est pas un nombre. Choisissez la fréquence dans la liste, ou choisissez « Other » et saisissez-la en kHz dans la case Autre fréq.</translation>
    </message>
    <message>
        <source>Please Select Frequency</source>
        <translation>Choisissez la fréquence</translation>
    </message>
    <message>
        <source>%1

The frequency list stays empty: type the echosounder frequency in kHz.</source>
        <translation>%1

La liste des fréquences reste vide : saisissez la fréquence du sondeur en kHz.</translation>
    </message>
    <message>
        <source>Fathom</source>
        <translation>Brasses</translation>
    </message>
    <message>
        <source>up to 1 KW</source>
        <translation>jusqu&apos;à 1 kW</translation>
    </message>
    <message>
        <source>up to 3 KW</source>
        <translation>jusqu&apos;à 3 kW</translation>
    </message>
    <message>
        <source>up to 10 KW</source>
        <translation>jusqu&apos;à 10 kW</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>étroite</translation>
    </message>
    <message>
        <source>wide</source>
        <translation>large</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Tuning system to  Customer settings</source>
        <translation>Accord du système sur les réglages client</translation>
    </message>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>Selected Frequency</source>
        <translation>Fréquence choisie</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <source>Filter1</source>
        <translation>Filtre 1</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Accord</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Filter2</source>
        <translation>Filtre 2</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Note: This process may take up to 20 minutes to complete</source>
        <translation>Note : cette opération peut durer jusqu&apos;à 20 minutes</translation>
    </message>
    <message>
        <source>Customer Information .Caliculated Q not Perfectly matching DB Qvalue.click ok </source>
        <translation>Information client : le Q calculé ne correspond pas exactement au Q de la base. Cliquez sur OK</translation>
    </message>
    <message>
        <source>Tuning Finished</source>
        <translation>Accord terminé</translation>
    </message>
    <message>
        <source>Tuning cannot start: the tuning database cannot be read (%1).</source>
        <translation>L&apos;accord ne peut pas démarrer : la base de données d&apos;accord est illisible (%1).</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, unless the tuning is already storing its result (that is then finished). The register values and filter settings loaded so far stay in its working memory until it is switched off. The unit is let go.</source>
        <translation>Rien ne sera enregistré dans le boîtier, sauf si l&apos;accord enregistre déjà son résultat (cet enregistrement est alors mené à terme). Les valeurs de registres et les réglages de filtres chargés jusqu&apos;ici restent dans sa mémoire de travail jusqu&apos;à ce qu&apos;il soit éteint. Le boîtier est libéré.</translation>
    </message>
    <message>
        <source>TimeOut,no response from Tavrin KT ,Please Try again</source>
        <translation>Délai dépassé : pas de réponse du Tavrin KT. Réessayez</translation>
    </message>
    <message>
        <source>The tuning is still running. Stop it now?</source>
        <translation>L&apos;accord est toujours en cours. L&apos;arrêter maintenant ?</translation>
    </message>
    <message>
        <source>no reply at %1 positions in a row of the tuning sweep of filter %2</source>
        <translation>aucune réponse à %1 positions de suite du balayage d&apos;accord du filtre %2</translation>
    </message>
    <message>
        <source>no reply at %1 positions in a row of the response sweep of filter %2</source>
        <translation>aucune réponse à %1 positions de suite du balayage de réponse du filtre %2</translation>
    </message>
    <message>
        <source>no reply at the end of the tuning sweep of filter %1</source>
        <translation>aucune réponse à la fin du balayage d&apos;accord du filtre %1</translation>
    </message>
    <message>
        <source>no reply at the end of the response sweep of filter %1</source>
        <translation>aucune réponse à la fin du balayage de réponse du filtre %1</translation>
    </message>
    <message>
        <source>no readable RF amplitude reply in the whole tuning sweep of filter %1</source>
        <translation>aucune réponse lisible d&apos;amplitude RF sur tout le balayage d&apos;accord du filtre %1</translation>
    </message>
    <message>
        <source>no readable RF amplitude reply in the whole response sweep of filter %1</source>
        <translation>aucune réponse lisible d&apos;amplitude RF sur tout le balayage de réponse du filtre %1</translation>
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
        <translation>Bateau amarré au port</translation>
    </message>
    <message>
        <source>COMMISSIONING</source>
        <translation>MISE EN SERVICE</translation>
    </message>
    <message>
        <source>Boat under way at normal speed</source>
        <translation>Bateau en route à vitesse normale</translation>
    </message>
    <message>
        <source>Frequency (kHz)</source>
        <translation>Fréquence (kHz)</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <translation>CONSIGNES</translation>
    </message>
    <message>
        <source>Connect the echosounder to the Tavrin KT, switch on and select the correct frequency before harbour test and calibration</source>
        <translation>Branchez le sondeur au Tavrin KT, allumez-le et choisissez la bonne fréquence avant l&apos;essai au port et l&apos;étalonnage</translation>
    </message>
    <message>
        <source>To calibrate, go to an area of soft ground in approximately</source>
        <translation>Pour l&apos;étalonnage, allez sur un fond meuble par environ</translation>
    </message>
    <message>
        <source> 4</source>
        <translation> 4</translation>
    </message>
    <message>
        <source>metres of water.</source>
        <translation>mètres d&apos;eau.</translation>
    </message>
    <message>
        <source>Run the vessel at normal speed and press the &quot;Calibration at Sea&quot; button when </source>
        <translation>Faites route à vitesse normale et appuyez sur « Étalonnage en mer » quand </translation>
    </message>
    <message>
        <source>you are ready. See the help file for further explanation.</source>
        <translation>vous êtes prêt. Voir l&apos;aide pour plus de détails.</translation>
    </message>
    <message>
        <source>Harbour Test</source>
        <translation>Essai au port</translation>
    </message>
    <message>
        <source>Harbour Test Finished </source>
        <translation>Essai au port terminé </translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation>Étalonnage en mer</translation>
    </message>
    <message>
        <source>Calibration Finished, Click Finish to Complete</source>
        <translation>Étalonnage terminé : cliquez sur Terminer</translation>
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
        <translation>Faisceau du sondeur sur fond meuble</translation>
    </message>
    <message>
        <source>Save support file...</source>
        <translation>Fichier d&apos;assistance...</translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation>Réunit le journal, le journal des échanges, les rapports et les réglages dans un seul .zip pour l&apos;assistance</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer rapport</translation>
    </message>
    <message>
        <source>Write the installation report so far beside the log</source>
        <translation>Écrit à côté du journal le rapport d&apos;installation à ce stade</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Technical support: contact your Tavrin KT dealer</source>
        <translation>Assistance technique : contactez votre revendeur Tavrin KT</translation>
    </message>
    <message>
        <source>www.tavrinkt.example</source>
        <translation>www.tavrinkt.example</translation>
    </message>
    <message>
        <source>The folder could not be shown: no file manager on this computer opened it. Its path, to copy into a file manager:
%1</source>
        <translation>Le dossier n&apos;a pas pu être affiché : aucun gestionnaire de fichiers ne l&apos;a ouvert. Son chemin, à copier dans un gestionnaire de fichiers :
%1</translation>
    </message>
    <message>
        <source>The report could not be opened: no program on this computer opened it. Its path, to copy into a web browser:
%1</source>
        <translation>Le rapport n&apos;a pas pu être ouvert : aucun programme de cet ordinateur ne l&apos;a pris en charge. Son chemin, à copier dans un navigateur web :
%1</translation>
    </message>
    <message>
        <source>Measuring the data-line interval (%1 of %2)</source>
        <translation>Mesure de l&apos;intervalle des trames (%1 sur %2)</translation>
    </message>
    <message>
        <source>Gain search: gain %1, %2 of %3 lines</source>
        <translation>Recherche du gain : gain %1, %2 sur %3 trames</translation>
    </message>
    <message>
        <source>Calibration set to max gain</source>
        <translation>Étalonnage au gain maximal</translation>
    </message>
    <message>
        <source>Matching TXP: try %1, TXP %2</source>
        <translation>Ajustement TXP : essai %1, TXP %2</translation>
    </message>
    <message>
        <source>Matching TXP: try %1, no TXP reply</source>
        <translation>Ajustement TXP : essai %1, aucun TXP reçu</translation>
    </message>
    <message>
        <source>TXP set to Default</source>
        <translation>TXP remis par défaut</translation>
    </message>
    <message>
        <source>Calibration finished: gain %1, TxIC %2</source>
        <translation>Étalonnage terminé : gain %1, TxIC %2</translation>
    </message>
    <message>
        <source>The installation is complete.

The report of this installation is saved as
%1
in the folder
%2</source>
        <translation>L&apos;installation est terminée.

Le rapport de cette installation est enregistré sous
%1
dans le dossier
%2</translation>
    </message>
    <message>
        <source>The wizard ends without a calibration stored in the unit.

The report of this installation is saved as
%1
in the folder
%2</source>
        <translation>L&apos;assistant se termine sans étalonnage enregistré dans le boîtier.

Le rapport de cette installation est enregistré sous
%1
dans le dossier
%2</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Ouvrir rapport</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Voir dossier</translation>
    </message>
    <message>
        <source>The installation is complete.

Its report could not be saved; the log %1 keeps every step.</source>
        <translation>L&apos;installation est terminée.

Son rapport n&apos;a pas pu être enregistré ; le journal %1 garde toutes les étapes.</translation>
    </message>
    <message>
        <source>The wizard ends without a calibration stored in the unit.

Its report could not be saved; the log %1 keeps every step.</source>
        <translation>L&apos;assistant se termine sans étalonnage enregistré dans le boîtier.

Son rapport n&apos;a pas pu être enregistré ; le journal %1 garde toutes les étapes.</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Patientez</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, and it is let go as it was before.</source>
        <translation>Rien ne sera enregistré dans le boîtier, et il est libéré dans l&apos;état où il était.</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, but the gimbal gain and transmit current set so far stay in its working memory until it is switched off. The unit is let go.</source>
        <translation>Rien ne sera enregistré dans le boîtier, mais le gain du cardan et le courant d&apos;émission réglés jusqu&apos;ici restent dans sa mémoire de travail jusqu&apos;à ce qu&apos;il soit éteint. Le boîtier est libéré.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Patientez</translation>
    </message>
    <message>
        <source>The installation report so far is saved as %1</source>
        <translation>Le rapport d&apos;installation à ce stade est enregistré sous %1</translation>
    </message>
    <message>
        <source>The unit did not answer when asked for its gimbal gain, so the harbour test was stopped before anything was changed.

Check that the unit is connected and switched on, then try again.</source>
        <translation>Le boîtier n&apos;a pas répondu quand on lui a demandé son gain du cardan : l&apos;essai au port a donc été arrêté avant toute modification.

Vérifiez que le boîtier est branché et allumé, puis réessayez.</translation>
    </message>
    <message>
        <source>Could not get minimum strings..Please try again</source>
        <translation>Pas assez de trames reçues. Réessayez</translation>
    </message>
    <message>
        <source>The harbour test is still running. Stop it now?</source>
        <translation>L&apos;essai au port est toujours en cours. L&apos;arrêter maintenant ?</translation>
    </message>
    <message>
        <source>The calibration is still running. Stop it now?</source>
        <translation>L&apos;étalonnage est toujours en cours. L&apos;arrêter maintenant ?</translation>
    </message>
    <message>
        <source>no %1 value</source>
        <translation>aucune valeur %1</translation>
    </message>
    <message>
        <source>this frequency</source>
        <translation>cette fréquence</translation>
    </message>
    <message>
        <source>the %1 band</source>
        <translation>la bande %1</translation>
    </message>
    <message>
        <source>The tuning database gives %1 for %2, but the unit takes an RF control value from 0 to 255. The value was not written to the unit. Check the tuning database.</source>
        <translation>La base de données d&apos;accord indique pour %2 : %1, mais le boîtier attend une valeur de contrôle RF de 0 à 255. La valeur n&apos;a pas été écrite dans le boîtier. Vérifiez la base de données d&apos;accord.</translation>
    </message>
    <message>
        <source>The tuning database gives %1 for %2, but the calibration needs a whole number of data lines of at least 1. The calibration was not started. Check the tuning database.</source>
        <translation>La base de données d&apos;accord indique pour %2 : %1, mais l&apos;étalonnage demande un nombre entier de trames de données, au moins 1. L&apos;étalonnage n&apos;a pas été lancé. Vérifiez la base de données d&apos;accord.</translation>
    </message>
    <message>
        <source>The tuning database gives %1 for %2, but the gain factor must be a number of at least 0. The calibration was not started. Check the tuning database.</source>
        <translation>La base de données d&apos;accord indique pour %2 : %1, mais le facteur de gain doit être un nombre supérieur ou égal à 0. L&apos;étalonnage n&apos;a pas été lancé. Vérifiez la base de données d&apos;accord.</translation>
    </message>
    <message>
        <source>The tuning database could not be read: %1

The RF control value was not written to the unit.</source>
        <translation>La base de données d&apos;accord n&apos;a pas pu être lue : %1

La valeur de contrôle RF n&apos;a pas été écrite dans le boîtier.</translation>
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
        <translation>GAIN MANUEL  </translation>
    </message>
    <message>
        <source>Channel Number</source>
        <translation>Numéro de canal</translation>
    </message>
    <message>
        <source>____</source>
        <translation>____</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Previous Gain</source>
        <translation>Ancien gain</translation>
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
        <translation>Nouveau gain</translation>
    </message>
    <message>
        <source>Save support file...</source>
        <translation>Fichier d&apos;assistance...</translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation>Réunit le journal, le journal des échanges, les rapports et les réglages dans un seul .zip pour l&apos;assistance</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tavrin KT Help</source>
        <translation>Aide Tavrin KT</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>the file could not be saved</source>
        <translation>le fichier n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Not run.</source>
        <translation>Non effectué.</translation>
    </message>
    <message>
        <source>Not run. %1</source>
        <translation>Non effectué. %1</translation>
    </message>
    <message>
        <source>Tune-pot sweeps</source>
        <translation>Balayages du potentiomètre d&apos;accord</translation>
    </message>
    <message>
        <source>Filter %1 response</source>
        <translation>Réponse du filtre %1</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Tavrin KT set-up wizard</source>
        <translation>Assistant de configuration Tavrin KT</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>%1 (a %2 ms pause in each amplitude reading)</source>
        <translation>%1 (pause de %2 ms à chaque lecture d&apos;amplitude)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Boîtier</translation>
    </message>
    <message>
        <source>The unit was not found.</source>
        <translation>Le boîtier n&apos;a pas été trouvé.</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>System type</source>
        <translation>Type de système</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>The port settings files were not written.</source>
        <translation>Les fichiers de réglage des ports n&apos;ont pas été écrits.</translation>
    </message>
    <message>
        <source>COM%1 (no GPS found; this port was written)</source>
        <translation>COM%1 (aucun GPS trouvé ; ce port a été écrit)</translation>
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
        <translation>Canal</translation>
    </message>
    <message>
        <source>No channel was chosen.</source>
        <translation>Aucun canal n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>Frequency held before</source>
        <translation>Fréquence enregistrée avant</translation>
    </message>
    <message>
        <source>Chosen for</source>
        <translation>Choisi pour</translation>
    </message>
    <message>
        <source>calibration only</source>
        <translation>étalonnage seulement</translation>
    </message>
    <message>
        <source>settings and tuning</source>
        <translation>réglages et accord</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>aucune lecture</translation>
    </message>
    <message numerus="yes">
        <source>%n measurement replies were no reading; the log shows what the unit sent.</source>
        <translation>
            <numerusform>%n réponse de mesure n&apos;était pas une lecture ; le journal montre ce que le boîtier a envoyé.</numerusform>
            <numerusform>%n réponses de mesure n&apos;étaient pas des lectures ; le journal montre ce que le boîtier a envoyé.</numerusform>
        </translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Lectures</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Input current (mA)</source>
        <translation>Courant d&apos;entrée (mA)</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>A unit that already has a channel set up is not self-tested.</source>
        <translation>Un boîtier dont un canal est déjà configuré n&apos;est pas autotesté.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>non réussi</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Customer settings</source>
        <translation>Réglages client</translation>
    </message>
    <message>
        <source>No customer settings were entered.</source>
        <translation>Aucun réglage client n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>Echosounder frequency</source>
        <translation>Fréquence du sondeur</translation>
    </message>
    <message>
        <source>Minimum depth</source>
        <translation>Profondeur minimale</translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation>Profondeur maximale</translation>
    </message>
    <message>
        <source>not entered</source>
        <translation>non saisie</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Transducer beam</source>
        <translation>Ouverture faisceau</translation>
    </message>
    <message>
        <source>Procedure number</source>
        <translation>Numéro de procédure</translation>
    </message>
    <message>
        <source>Starting load</source>
        <translation>Premier chargement</translation>
    </message>
    <message>
        <source>Final load</source>
        <translation>Chargement final</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Registers loaded</source>
        <translation>Registres chargés</translation>
    </message>
    <message>
        <source>No registers were loaded by the tuning.</source>
        <translation>L&apos;accord n&apos;a chargé aucun registre.</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (%2 à %3)</translation>
    </message>
    <message>
        <source>no usable Q from this sweep</source>
        <translation>aucun Q utilisable de ce balayage</translation>
    </message>
    <message>
        <source>Filter tuning</source>
        <translation>Accord des filtres</translation>
    </message>
    <message>
        <source>The filters were not tuned in this run.</source>
        <translation>Les filtres n&apos;ont pas été accordés lors de cette session.</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>stored in the unit</source>
        <translation>enregistré dans le boîtier</translation>
    </message>
    <message>
        <source>stopped, nothing stored: %1</source>
        <translation>arrêté, rien d&apos;enregistré : %1</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Best tune pot</source>
        <translation>Meilleur pot. d&apos;accord</translation>
    </message>
    <message>
        <source>Final Q pot</source>
        <translation>Pot. Q final</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Balayage</translation>
    </message>
    <message>
        <source>Measured Q</source>
        <translation>Q mesuré</translation>
    </message>
    <message>
        <source>Lower edge (kHz)</source>
        <translation>Bord inférieur (kHz)</translation>
    </message>
    <message>
        <source>Centre (kHz)</source>
        <translation>Centre (kHz)</translation>
    </message>
    <message>
        <source>Upper edge (kHz)</source>
        <translation>Bord supérieur (kHz)</translation>
    </message>
    <message>
        <source>Peak (V)</source>
        <translation>Crête (V)</translation>
    </message>
    <message>
        <source>Database Q</source>
        <translation>Q de la base</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>%1, before the calibration at sea</source>
        <translation>%1, avant l&apos;étalonnage en mer</translation>
    </message>
    <message>
        <source>%1, after the calibration at sea</source>
        <translation>%1, après l&apos;étalonnage en mer</translation>
    </message>
    <message>
        <source>Harbour test</source>
        <translation>Essai au port</translation>
    </message>
    <message>
        <source>Run at</source>
        <translation>Effectué à</translation>
    </message>
    <message>
        <source>not passed: the unit did not give its gain</source>
        <translation>non réussi : le boîtier n&apos;a pas donné son gain</translation>
    </message>
    <message>
        <source>Data lines heard</source>
        <translation>Trames de données reçues</translation>
    </message>
    <message>
        <source>Gain of the unit before and after</source>
        <translation>Gain du boîtier avant et après</translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation>Étalonnage en mer</translation>
    </message>
    <message>
        <source>Gimbal gain</source>
        <translation>Gain du cardan</translation>
    </message>
    <message>
        <source>TxIC</source>
        <translation>TxIC</translation>
    </message>
    <message>
        <source>Last TXP read</source>
        <translation>Dernier TXP lu</translation>
    </message>
    <message>
        <source>TXP tries</source>
        <translation>Essais TXP</translation>
    </message>
    <message>
        <source>Stored in the unit</source>
        <translation>Enregistré dans le boîtier</translation>
    </message>
    <message>
        <source>yes (Finish)</source>
        <translation>oui (Fin)</translation>
    </message>
    <message>
        <source>not yet: Finish stores it</source>
        <translation>pas encore : Fin l&apos;enregistre</translation>
    </message>
    <message>
        <source>Tavrin KT installation report %1</source>
        <translation>Rapport d&apos;installation Tavrin KT %1</translation>
    </message>
    <message>
        <source>Tavrin KT installation report</source>
        <translation>Rapport d&apos;installation Tavrin KT</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Établi le %1</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>The plots cannot be drawn: %1</source>
        <translation>Les courbes ne peuvent pas être tracées : %1</translation>
    </message>
</context>
<context>
    <name>PortHolders</name>
    <message>
        <source>%1 (process %2, this program)</source>
        <translation>%1 (processus %2, ce programme)</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processus %2)</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 de plus</translation>
    </message>
    <message>
        <source>%1 is running: it takes new USB serial adapters for itself and keeps them busy. Stop it (%2) and try again.</source>
        <translation>%1 est en cours d&apos;exécution : il s&apos;approprie les nouveaux adaptateurs série USB et les garde occupés. Arrêtez-le (%2) et réessayez.</translation>
    </message>
    <message>
        <source>it is in use by another program: %1. Close that program and try again.</source>
        <translation>il est utilisé par un autre programme : %1. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>it is in use by another program. %1</source>
        <translation>il est utilisé par un autre programme. %1</translation>
    </message>
    <message>
        <source>it is in use by another program. Close that program and try again.</source>
        <translation>il est utilisé par un autre programme. Fermez ce programme et réessayez.</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>  [practice]</source>
        <translation>  [exercice]</translation>
    </message>
    <message>
        <source>PRACTICE: replaying the recorded %1. Files go to %2</source>
        <translation>EXERCICE : relecture de l&apos;enregistrement %1. Fichiers dans %2</translation>
    </message>
    <message>
        <source>PRACTICE: replaying the recorded %1, %2 speed. Files go to %3</source>
        <translation>EXERCICE : relecture de l&apos;enregistrement %1, vitesse %2. Fichiers dans %3</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT and GPS. Files go to %1</source>
        <translation>EXERCICE : Tavrin KT et GPS simulés. Fichiers dans %1</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT. Files go to %1</source>
        <translation>EXERCICE : Tavrin KT simulé. Fichiers dans %1</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT and GPS, %1 speed. Files go to %2</source>
        <translation>EXERCICE : Tavrin KT et GPS simulés, vitesse %1. Fichiers dans %2</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT, %1 speed. Files go to %2</source>
        <translation>EXERCICE : Tavrin KT simulé, vitesse %1. Fichiers dans %2</translation>
    </message>
    <message>
        <source>The practice folder %1 cannot be used: it must be a folder that can be created and written, and neither the program folder nor the mapping program&apos;s folder, whose files practice must not replace.</source>
        <translation>Le dossier d&apos;exercice %1 ne peut pas être utilisé : il doit pouvoir être créé et écrit, et ne doit être ni le dossier du programme ni celui du logiciel de cartographie, dont l&apos;exercice ne doit pas remplacer les fichiers.</translation>
    </message>
    <message>
        <source>No practice folder can be created (tried %1 and %2).</source>
        <translation>Aucun dossier d&apos;exercice ne peut être créé (essayé : %1 et %2).</translation>
    </message>
    <message>
        <source>The simulated unit&apos;s state %1 cannot be read (%2).</source>
        <translation>L&apos;état du boîtier simulé %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>The simulated unit&apos;s state %1 is damaged: %2. Delete the file to start again with a new unit.</source>
        <translation>L&apos;état du boîtier simulé %1 est endommagé : %2. Supprimez le fichier pour recommencer avec un boîtier neuf.</translation>
    </message>
    <message>
        <source>The simulated unit&apos;s state %1 cannot be saved (%2).</source>
        <translation>L&apos;état du boîtier simulé %1 ne peut pas être enregistré (%2).</translation>
    </message>
</context>
<context>
    <name>SupportFile</name>
    <message>
        <source>Save support file...</source>
        <translation>Fichier d&apos;assistance...</translation>
    </message>
    <message>
        <source>The support file could not be written to %1: %2. Choose a folder you can write to (your home folder or a USB stick) and try again.</source>
        <translation>Le fichier pour l&apos;assistance n&apos;a pas pu être écrit dans %1 : %2. Choisissez un dossier où vous pouvez écrire (votre dossier personnel ou une clé USB) et réessayez.</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Fichiers zip (*.zip)</translation>
    </message>
    <message>
        <source>The support file is saved:
%1
in the folder
%2

Send this one file to support.</source>
        <translation>Le fichier pour l&apos;assistance est enregistré :
%1
dans le dossier
%2

Envoyez ce seul fichier à l&apos;assistance.</translation>
    </message>
</context>
<context>
    <name>TuningCharts</name>
    <message>
        <source>The tuning plots cannot be shown: %1</source>
        <translation>Les courbes d&apos;accord ne peuvent pas être affichées : %1</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filtre %1</translation>
    </message>
    <message>
        <source>Tune pot position</source>
        <translation>Position du potentiomètre</translation>
    </message>
    <message>
        <source>RF amplitude</source>
        <translation>Amplitude RF</translation>
    </message>
    <message>
        <source>Filter %1 best pot</source>
        <translation>Filtre %1 meilleur pot.</translation>
    </message>
    <message>
        <source>Test frequency (kHz), logarithmic</source>
        <translation>Fréquence de test (kHz), logarithmique</translation>
    </message>
    <message>
        <source>Amplitude (V)</source>
        <translation>Amplitude (V)</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>0.707 of peak</source>
        <translation>0.707 du pic</translation>
    </message>
    <message>
        <source>Band edges</source>
        <translation>Limites de bande</translation>
    </message>
    <message>
        <source>Upper edge</source>
        <translation>Limite haute</translation>
    </message>
    <message>
        <source>Tuning sweeps</source>
        <translation>Balayages d&apos;accord</translation>
    </message>
    <message>
        <source>Filter response</source>
        <translation>Réponse du filtre</translation>
    </message>
    <message>
        <source>Filter %1: best pot %2 (reading %3)</source>
        <translation>Filtre %1 : meilleur pot. %2 (mesure %3)</translation>
    </message>
    <message>
        <source>Filter %1 response, sweep %2</source>
        <translation>Réponse du filtre %1, balayage %2</translation>
    </message>
    <message>
        <source>Filter %1 response, sweep %2: measuring</source>
        <translation>Réponse du filtre %1, balayage %2 : mesure en cours</translation>
    </message>
    <message>
        <source>Filter %1, sweep %2: no usable Q, database Q %3 (%4 to %5)</source>
        <translation>Filtre %1, balayage %2 : aucun Q utilisable, Q de la base %3 (%4 à %5)</translation>
    </message>
    <message>
        <source>Filter %1, sweep %2: Q %3, database Q %4 (%5 to %6): matched</source>
        <translation>Filtre %1, balayage %2 : Q %3, Q de la base %4 (%5 à %6) : conforme</translation>
    </message>
    <message>
        <source>Filter %1, sweep %2: Q %3, database Q %4 (%5 to %6): not matched</source>
        <translation>Filtre %1, balayage %2 : Q %3, Q de la base %4 (%5 à %6) : non conforme</translation>
    </message>
    <message>
        <source>Filter %1 response</source>
        <translation>Réponse du filtre %1</translation>
    </message>
    <message>
        <source>Sweep %1</source>
        <translation>Balayage %1</translation>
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
        <translation>BIENVENUE</translation>
    </message>
    <message>
        <source>SETUP SOFTWARE</source>
        <translation>INSTALLATION</translation>
    </message>
    <message>
        <source>Version 1.22</source>
        <translation>Version 1.22</translation>
    </message>
    <message>
        <source>Platform :    Windows</source>
        <translation>Plateforme :    Windows</translation>
    </message>
    <message>
        <source>Tavrin KT echosounder interface - installation and commissioning</source>
        <translation>Interface sondeur Tavrin KT - installation et mise en service</translation>
    </message>
</context>
<context>
    <name>kt::ChannelWindow</name>
    <message>
        <source>Channel number outof range.Channel set to 1.Please restart KT</source>
        <translation>Numéro de canal hors limites. Canal remis à 1. Redémarrez le KT</translation>
    </message>
    <message>
        <source>Can&apos;t find </source>
        <translation>Introuvable </translation>
    </message>
</context>
<context>
    <name>kt::FileLocations</name>
    <message>
        <source>The folder %1 cannot be created or written. The programs in %2 keep their log, the port settings and the reports there, since their own folder cannot be written. Check that folder&apos;s permissions and the free space on the disk.</source>
        <translation>Le dossier %1 ne peut être ni créé ni écrit. Les programmes de %2 y rangent leur journal, les réglages des ports et les rapports, car leur propre dossier n&apos;est pas accessible en écriture. Vérifiez les droits de ce dossier et la place libre sur le disque.</translation>
    </message>
</context>
<context>
    <name>kt::Form2</name>
    <message>
        <source>How the Tavrin KT, the PC, the power supply, the GPS and the echosounder are connected</source>
        <translation>Branchement du Tavrin KT, du PC, de l&apos;alimentation, du GPS et du sondeur</translation>
    </message>
</context>
<context>
    <name>kt::Form3</name>
    <message>
        <source>Please verify that the GPS is connected, switched ON and correctly set up.%1If the GPS is not detected you can add the GPS COM  port number  manually to  %2 file.%3Please Click ------&gt; button to proceed.</source>
        <translation>Vérifiez que le GPS est branché, ALLUMÉ et bien configuré.%1Si le GPS n&apos;est pas détecté, vous pouvez ajouter à la main le numéro de son port COM dans le fichier %2.%3Appuyez sur le bouton ------&gt; pour continuer.</translation>
    </message>
    <message>
        <source>Listing the COM ports ...</source>
        <translation>Inventaire des ports COM ...</translation>
    </message>
    <message>
        <source>Waiting for the next search ...</source>
        <translation>Attente de la prochaine recherche ...</translation>
    </message>
    <message>
        <source>Trying %1 ...</source>
        <translation>Essai sur %1 ...</translation>
    </message>
    <message>
        <source>Listening for the GPS on %1 ...</source>
        <translation>Écoute du GPS sur %1 ...</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
</context>
<context>
    <name>kt::Form4</name>
    <message>
        <source>Loading Channel Selection Page Please Wait..</source>
        <translation>Chargement du choix du canal, patientez...</translation>
    </message>
</context>
<context>
    <name>kt::Form6</name>
    <message>
        <source>Decimals with a full stop: %1</source>
        <translation>Décimales avec un point : %1</translation>
    </message>
</context>
<context>
    <name>kt::GainWindow</name>
    <message>
        <source>Can&apos;t find </source>
        <translation>Introuvable </translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>Illisible</translation>
    </message>
</context>
<context>
    <name>kt::Link</name>
    <message>
        <source>The value %1 does not fit in one byte (0..255).</source>
        <translation>La valeur %1 ne tient pas dans un octet (0..255).</translation>
    </message>
    <message>
        <source>A 16-bit value is not a number.</source>
        <translation>Une valeur 16 bits n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The value %1 cannot be sent as a 16-bit value (0..65535).</source>
        <translation>La valeur %1 ne peut pas être envoyée sur 16 bits (0..65535).</translation>
    </message>
    <message>
        <source>A pause of %1 x 10 ms is out of range.</source>
        <translation>Une pause de %1 x 10 ms est hors limites.</translation>
    </message>
</context>
<context>
    <name>kt::Page</name>
    <message>
        <source>%1

Check the connection, then find the unit again.</source>
        <translation>%1

Vérifiez le branchement, puis recherchez à nouveau le boîtier.</translation>
    </message>
</context>
<context>
    <name>kt::SerialLink</name>
    <message>
        <source>The port is not open.</source>
        <translation>Le port n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>no device is assigned to it.</source>
        <translation>aucun périphérique ne lui est attribué.</translation>
    </message>
    <message>
        <source>the device %1 is not present. Check the cable or USB adapter, or the port map in tavrinkt.ini.</source>
        <translation>le périphérique %1 est absent. Vérifiez le câble ou l&apos;adaptateur USB, ou la table des ports dans tavrinkt.ini.</translation>
    </message>
    <message>
        <source>you have no permission to use it. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>vous n&apos;avez pas le droit de l&apos;utiliser. Ajoutez votre utilisateur au groupe dialout (sudo usermod -aG dialout $USER), puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>the port did not open.</source>
        <translation>le port ne s&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>%1 does not accept data (the line is stalled).</source>
        <translation>%1 n&apos;accepte pas de données (la liaison est bloquée).</translation>
    </message>
    <message>
        <source>The line to %1 was lost while reading (%2). Check the cable.</source>
        <translation>La liaison avec %1 a été perdue en lecture (%2). Vérifiez le câble.</translation>
    </message>
    <message>
        <source>The line to %1 was lost while writing (%2). Check the cable.</source>
        <translation>La liaison avec %1 a été perdue en écriture (%2). Vérifiez le câble.</translation>
    </message>
</context>
<context>
    <name>kt::SettingsFiles</name>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>%1 contient « %2 », qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 was not found in %2.</source>
        <translation>%1 est introuvable dans %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>comms.ini does not hold a GPS port and a unit port.</source>
        <translation>comms.ini ne donne pas le port du GPS et celui du boîtier.</translation>
    </message>
    <message>
        <source>comms.ini names COM%1; the unit port must be 1 to 16.</source>
        <translation>comms.ini indique COM%1 ; le port du boîtier doit être entre 1 et 16.</translation>
    </message>
    <message>
        <source>banks.ini does not hold the number of channels.</source>
        <translation>banks.ini ne donne pas le nombre de canaux.</translation>
    </message>
</context>
<context>
    <name>kt::ToolWindow</name>
    <message>
        <source>The log file %1 cannot be written (%2). The tool goes on, but its steps are not being recorded.</source>
        <translation>Impossible d&apos;écrire le fichier journal %1 (%2). L&apos;outil continue, mais ses étapes ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The wire journal %1 cannot be written (%2). The tool goes on, but what goes over the line is not being recorded.</source>
        <translation>Impossible d&apos;écrire le journal des échanges %1 (%2). L&apos;outil continue, mais les échanges sur la ligne ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>%1

The unit is looked for on COM1.</source>
        <translation>%1

Le boîtier est recherché sur COM1.</translation>
    </message>
    <message>
        <source>%1

Only channel 1 can be chosen.</source>
        <translation>%1

Seul le canal 1 peut être choisi.</translation>
    </message>
    <message>
        <source>Reading the unit...</source>
        <translation>Lecture du boîtier...</translation>
    </message>
</context>
<context>
    <name>kt::TuningDatabase</name>
    <message>
        <source>The tuning database %1 cannot be read: wrong password or damaged file. Check the password in the [database] section of tavrinkt.ini.</source>
        <translation>La base de données d&apos;accord %1 est illisible : mot de passe erroné ou fichier endommagé. Vérifiez le mot de passe dans la section [database] de tavrinkt.ini.</translation>
    </message>
    <message>
        <source>The tuning database engine SQLCipher cannot be loaded: %1</source>
        <translation>Le moteur SQLCipher de la base de données d&apos;accord ne peut pas être chargé : %1</translation>
    </message>
    <message>
        <source>The tuning database engine %1 is not SQLCipher: it cannot read the encrypted file.</source>
        <translation>Le moteur de base de données %1 n&apos;est pas SQLCipher : il ne peut pas lire le fichier chiffré.</translation>
    </message>
    <message>
        <source>The tuning database has no table %1.</source>
        <translation>La base de données d&apos;accord n&apos;a pas de table %1.</translation>
    </message>
    <message>
        <source>The tuning database has no column %1.</source>
        <translation>La base de données d&apos;accord n&apos;a pas de colonne %1.</translation>
    </message>
    <message>
        <source>The tuning database table %1 has no column %2.</source>
        <translation>La table %1 de la base de données d&apos;accord n&apos;a pas de colonne %2.</translation>
    </message>
    <message>
        <source>The tuning database cannot answer a query: %1.</source>
        <translation>La base de données d&apos;accord ne peut pas répondre à une requête : %1.</translation>
    </message>
    <message>
        <source>The tuning database is damaged (%1).</source>
        <translation>La base de données d&apos;accord est endommagée (%1).</translation>
    </message>
    <message>
        <source>The tuning database cannot be read: %1.</source>
        <translation>La base de données d&apos;accord ne peut pas être lue : %1.</translation>
    </message>
    <message>
        <source>The tuning database was not found: %1</source>
        <translation>La base de données d&apos;accord est introuvable : %1</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be opened (%2).</source>
        <translation>La base de données d&apos;accord %1 ne peut pas être ouverte (%2).</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be opened: no password is set in the [database] section of tavrinkt.ini.</source>
        <translation>La base de données d&apos;accord %1 ne peut pas être ouverte : aucun mot de passe n&apos;est indiqué dans la section [database] de tavrinkt.ini.</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot take its password (%2).</source>
        <translation>Le mot de passe de la base de données d&apos;accord %1 n&apos;a pas pu être appliqué (%2).</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be read (%2).</source>
        <translation>La base de données d&apos;accord %1 ne peut pas être lue (%2).</translation>
    </message>
    <message>
        <source>The tuning data cannot be written to %1: %2</source>
        <translation>Les données d&apos;accord ne peuvent pas être écrites dans %1 : %2</translation>
    </message>
    <message>
        <source>The tuning database table &quot;%1&quot; holds %2 in column &quot;%3&quot; (%4).</source>
        <translation>La table « %1 » de la base de données d&apos;accord contient %2 dans la colonne « %3 » (%4).</translation>
    </message>
    <message>
        <source>an empty value</source>
        <translation>une valeur vide</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot;</source>
        <translation>la valeur « %1 »</translation>
    </message>
    <message>
        <source>a binary value</source>
        <translation>une valeur binaire</translation>
    </message>
    <message>
        <source>the value %1</source>
        <translation>la valeur %1</translation>
    </message>
    <message>
        <source>a number is needed</source>
        <translation>il faut un nombre</translation>
    </message>
    <message>
        <source>a whole number from -32768 to 32767 is needed</source>
        <translation>il faut un nombre entier de -32768 à 32767</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647 is needed</source>
        <translation>il faut un nombre entier de -2147483648 à 2147483647</translation>
    </message>
    <message>
        <source>a number or a text is needed</source>
        <translation>il faut un nombre ou un texte</translation>
    </message>
    <message>
        <source>The tuning database needs a password; none is set.</source>
        <translation>La base de données d&apos;accord demande un mot de passe ; aucun n&apos;est indiqué.</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be written: %2</source>
        <translation>La base de données d&apos;accord %1 ne peut pas être écrite : %2</translation>
    </message>
</context>
<context>
    <name>kt::Wizard</name>
    <message>
        <source>The log file %1 cannot be written (%2). The installation goes on, but its steps are not being recorded.</source>
        <translation>Impossible d&apos;écrire le fichier journal %1 (%2). L&apos;installation continue, mais ses étapes ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The wire journal %1 cannot be written (%2). The installation goes on, but what goes over the line is not being recorded.</source>
        <translation>Impossible d&apos;écrire le journal des échanges %1 (%2). L&apos;installation continue, mais les échanges sur la ligne ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>The installation report %1 cannot be written (%2). The installation itself is not affected and the log keeps every step.</source>
        <translation>Impossible d&apos;écrire le rapport d&apos;installation %1 (%2). L&apos;installation elle-même n&apos;est pas touchée et le journal garde toutes les étapes.</translation>
    </message>
</context>
</TS>
