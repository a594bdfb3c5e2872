<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChannelForm</name>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>CHANNEL SELECTION</source>
        <translation>SELECCIÓN DE CANAL</translation>
    </message>
    <message>
        <source>Present Active Channel</source>
        <translation>Canal activo actual</translation>
    </message>
    <message>
        <source>Please select channel and press FINISH button</source>
        <translation>Seleccione el canal y pulse FINALIZAR</translation>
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
        <translation>Archivo de soporte...</translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation>Reúne el log, el registro de la línea serie, los informes y los ajustes en un .zip para soporte</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FINALIZAR</translation>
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
        <translation>Unidad de interfaz para ecosonda - asistente de instalación</translation>
    </message>
    <message>
        <source>The installation, step by step</source>
        <translation>La instalación, paso a paso</translation>
    </message>
    <message>
        <source>Connect the unit</source>
        <translation>Conectar unidad</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>Connect the GPS</source>
        <translation>Conectar el GPS</translation>
    </message>
    <message>
        <source>Find the unit</source>
        <translation>Detectar unidad</translation>
    </message>
    <message>
        <source>Choose a channel</source>
        <translation>Elegir el canal</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autoprueba</translation>
    </message>
    <message>
        <source>Customer settings</source>
        <translation>Ajustes del cliente</translation>
    </message>
    <message>
        <source>Depth range</source>
        <translation>Profundidades</translation>
    </message>
    <message>
        <source>Transducer beam</source>
        <translation>Haz del transductor</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Sintonía</translation>
    </message>
    <message>
        <source>Harbour test</source>
        <translation>Prueba en puerto</translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation>Calibración en el mar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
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
        <translation>Esquema de conexión</translation>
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
        <translation>Fuente CA a 5 V CC</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>USB cable</source>
        <translation>Cable USB</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>RS232 Cable</source>
        <translation>Cable RS232</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>XLR connector</source>
        <translation>Conector XLR</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Tavrin KT Installation CD</source>
        <translation>CD de instalación de Tavrin KT</translation>
    </message>
    <message>
        <source>USB driver files are located in Tavrin KT Installation CD root directory\USB_Driver </source>
        <translation>Los controladores USB están en la carpeta \USB_Driver del CD de instalación de Tavrin KT </translation>
    </message>
    <message>
        <source>INSTRUCTIONS :    </source>
        <translation>INSTRUCCIONES:    </translation>
    </message>
    <message>
        <source>Connect Tavrin KT as per the drawing shown above.</source>
        <translation>Conecte el Tavrin KT según el esquema de arriba.</translation>
    </message>
    <message>
        <source>Connect Tavrin KT to the PC using either USB or COM port.</source>
        <translation>Conecte el Tavrin KT al PC por USB o por un puerto COM.</translation>
    </message>
    <message>
        <source>Do not connect both USB and COM port</source>
        <translation>No conecte USB y puerto COM a la vez</translation>
    </message>
    <message>
        <source>If using a COM port, supply power to the Tavrin KT using the Power Supply</source>
        <translation>Si usa un puerto COM, alimente el Tavrin KT con la fuente de alimentación</translation>
    </message>
    <message>
        <source>Turn OFF the echosounder until instructed to switch on. Otherwise the settings may not be correct.</source>
        <translation>Mantenga APAGADA la ecosonda hasta que se le pida encenderla. Si no, los ajustes pueden ser incorrectos.</translation>
    </message>
    <message>
        <source>Connect the GPS to one of the PC COM ports</source>
        <translation>Conecte el GPS a un puerto COM del PC</translation>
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
        <translation>ESTADO DE LA CONEXIÓN</translation>
    </message>
    <message>
        <source>Tavrin KT connected to</source>
        <translation>Tavrin KT conectado a</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>GPS connected  to</source>
        <translation>GPS conectado a</translation>
    </message>
    <message>
        <source>Tavrin KT system Type</source>
        <translation>Tipo de sistema Tavrin KT</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>Número de versión</translation>
    </message>
    <message>
        <source>No of free COM ports</source>
        <translation>N.º de puertos COM libres</translation>
    </message>
    <message>
        <source>-----</source>
        <translation>-----</translation>
    </message>
    <message>
        <source>Port numbers are: (This includes COM devices such as modems etc.)</source>
        <translation>Números de puerto: (incluye dispositivos COM como módems, etc.)</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>This procedure may taske few minutes.</source>
        <translation>Este proceso puede tardar unos minutos.</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>If Tavrin KT is not detected, please correct the problem and retry</source>
        <translation>Si no se detecta el Tavrin KT, corrija el problema y vuelva a probar</translation>
    </message>
    <message>
        <source>WARNING :</source>
        <translation>ATENCIÓN:</translation>
    </message>
    <message>
        <source>Please verify that the GPS is connected, switched ON and correctly set up.                   If the GPS is not detected you can add the GPS COM  port number  manually to  C:\Plotvane\comms.ini file.                            Please Click ------&gt; button to proceed.</source>
        <translation>Compruebe que el GPS está conectado, ENCENDIDO y bien configurado.
Si no se detecta el GPS, puede añadir a mano su número de puerto COM en el archivo C:\Plotvane\comms.ini.
Pulse el botón ------&gt; para continuar.</translation>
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
        <translation>Pesca, 1 canal</translation>
    </message>
    <message>
        <source>2 Channel Survey System</source>
        <translation>Hidrografía, 2 canales</translation>
    </message>
    <message>
        <source>4 Channel Survey System</source>
        <translation>Hidrografía, 4 canales</translation>
    </message>
    <message>
        <source>No COM port could be opened, so no Tavrin KT was asked. Check that the unit has power and its cable is plugged in at both ends, and that the port map in %1 names the device of each COM port. Then press &lt;-------- and --------&gt; to search again.</source>
        <translation>No se pudo abrir ningún puerto COM, así que no se consultó a ningún Tavrin KT. Compruebe que la unidad tiene alimentación y su cable está conectado en ambos extremos, y que el mapa de puertos de %1 indica el dispositivo de cada puerto COM. Después pulse &lt;-------- y --------&gt; para buscar de nuevo.</translation>
    </message>
    <message>
        <source>No Tavrin KT answered on %1. Check that the unit has power and its cable is plugged in at both ends, and that the port map in %2 names the device of each COM port. Then press &lt;-------- and --------&gt; to search again.</source>
        <translation>Ningún Tavrin KT respondió en %1. Compruebe que la unidad tiene alimentación y su cable está conectado en ambos extremos, y que el mapa de puertos de %2 indica el dispositivo de cada puerto COM. Después pulse &lt;-------- y --------&gt; para buscar de nuevo.</translation>
    </message>
    <message>
        <source>%1

The tools read the unit&apos;s port from this file. Make the folder writable, then press -------&gt; again.</source>
        <translation>%1

Las herramientas leen de este archivo el puerto de la unidad. Dé permiso de escritura a la carpeta y pulse -------&gt; de nuevo.</translation>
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
        <translation>SELECCIÓN DE CANAL</translation>
    </message>
    <message>
        <source>CHANNEL   1</source>
        <translation>CANAL   1</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Already calibrated</source>
        <translation>Ya calibrado</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>AJUSTES</translation>
    </message>
    <message>
        <source>GO TO CALIBRATION</source>
        <translation>IR A CALIBRACIÓN</translation>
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
        <translation>IR A CALIBRACIÓN </translation>
    </message>
    <message>
        <source>Active Channel</source>
        <translation>Canal activo</translation>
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
        <translation>El canal activo leído está fuera de rango; se ha vuelto al canal 1. REINICIE el KT y pulse Aceptar</translation>
    </message>
    <message>
        <source>Can&apos;t find</source>
        <translation>No encontrado</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>SELF TEST</source>
        <translation>AUTOPRUEBA</translation>
    </message>
    <message>
        <source>Please wait whilst system performs a self test</source>
        <translation>Espere mientras el sistema hace la autoprueba</translation>
    </message>
    <message>
        <source>SYSTEM PASSED SELF TEST</source>
        <translation>AUTOPRUEBA SUPERADA</translation>
    </message>
    <message>
        <source>Register %1 (%2) cannot be loaded: %3 has no value. Check the tuning database. Nothing has been sent to the unit.</source>
        <translation>No se puede cargar el registro %1 (%2): %3 no tiene valor. Revise la base de datos de sintonía. No se ha enviado nada a la unidad.</translation>
    </message>
    <message>
        <source>Register %1 (%2) cannot be loaded with the value %3 (%4): it must be a whole number from 0 to %5. Nothing has been sent to the unit.</source>
        <translation>No se puede cargar el registro %1 (%2) con el valor %3 (%4): debe ser un número entero de 0 a %5. No se ha enviado nada a la unidad.</translation>
    </message>
    <message>
        <source>The self test cannot start: the tuning database cannot be read (%1).</source>
        <translation>La autoprueba no puede empezar: no se puede leer la base de datos de sintonía (%1).</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, but the register values the self test has loaded stay in its working memory until it is switched off. The unit is let go.</source>
        <translation>No se guardará nada en la unidad, pero los valores de registro que ha cargado la autoprueba quedan en su memoria de trabajo hasta que se apague. La unidad queda libre.</translation>
    </message>
    <message>
        <source>The Tavrin KT did not answer the self test measurements, so the self test has not passed. Check that the unit is powered and its cable is plugged in, then choose the channel again.</source>
        <translation>El Tavrin KT no respondió a las mediciones de la autoprueba, así que la autoprueba no se ha superado. Compruebe que la unidad tiene alimentación y su cable está conectado, y vuelva a elegir el canal.</translation>
    </message>
    <message>
        <source>The Tavrin KT answered the self test measurements, but not one answer was a reading (the log shows what it sent), so the self test has not passed. Check the cable and that the port is the unit&apos;s, then choose the channel again.</source>
        <translation>El Tavrin KT respondió a las mediciones de la autoprueba, pero ninguna respuesta era una lectura (el log muestra lo que envió), así que la autoprueba no se ha superado. Revise el cable y que el puerto sea el de la unidad, y vuelva a elegir el canal.</translation>
    </message>
    <message>
        <source>TimeOut,Please restart KT and click OK </source>
        <translation>Tiempo agotado. Reinicie el KT y pulse Aceptar </translation>
    </message>
    <message>
        <source>The self test is still running. Stop it now?</source>
        <translation>La autoprueba sigue en curso. ¿Detenerla ahora?</translation>
    </message>
    <message>
        <source>not started: %1</source>
        <translation>no iniciada: %1</translation>
    </message>
    <message>
        <source>the unit answered no measurement command</source>
        <translation>la unidad no respondió a ninguna orden de medición</translation>
    </message>
    <message>
        <source>no measurement reply of the unit was a reading</source>
        <translation>ninguna respuesta de medición de la unidad fue una lectura</translation>
    </message>
    <message>
        <source>the unit answered the measurements</source>
        <translation>la unidad respondió a las mediciones</translation>
    </message>
    <message>
        <source>timed out: the unit did not finish the self test</source>
        <translation>tiempo agotado: la unidad no terminó la autoprueba</translation>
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
        <translation>AJUSTES DEL CLIENTE</translation>
    </message>
    <message>
        <source>INSTRUCTIONS</source>
        <translation>INSTRUCCIONES</translation>
    </message>
    <message>
        <source>Please enter the settings for your system</source>
        <translation>Indique los ajustes de su sistema</translation>
    </message>
    <message>
        <source>Make sure that you have turned OFF the echosounder</source>
        <translation>Asegúrese de haber APAGADO la ecosonda</translation>
    </message>
    <message>
        <source>Channel Selected</source>
        <translation>Canal seleccionado</translation>
    </message>
    <message>
        <source>Echosounder Frequency (kHz)</source>
        <translation>Frecuencia de la ecosonda (kHz)</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Other Freq</source>
        <translation>Otra frec.</translation>
    </message>
    <message>
        <source>Desired Depth Range</source>
        <translation>Rango de profundidad</translation>
    </message>
    <message>
        <source>Minimum Depth</source>
        <translation>Profundidad mínima</translation>
    </message>
    <message>
        <source>From 0.4 metres</source>
        <translation>Desde 0.4 metros</translation>
    </message>
    <message>
        <source>Maximum Depth</source>
        <translation>Profundidad máxima</translation>
    </message>
    <message>
        <source>Up to 1500 metres</source>
        <translation>Hasta 1500 metros</translation>
    </message>
    <message>
        <source>Metres</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Fathoms</source>
        <translation>Brazas</translation>
    </message>
    <message>
        <source>Power Output  (kW RMS)</source>
        <translation>Potencia de salida  (kW RMS)</translation>
    </message>
    <message>
        <source>Up to 1kW</source>
        <translation>Hasta 1kW</translation>
    </message>
    <message>
        <source>Up to 3kw</source>
        <translation>Hasta 3kW</translation>
    </message>
    <message>
        <source>Up to 10kw</source>
        <translation>Hasta 10kW</translation>
    </message>
    <message>
        <source>Transducer Type</source>
        <translation>Tipo de transductor</translation>
    </message>
    <message>
        <source>Please select Transducer</source>
        <translation>Seleccione el transductor</translation>
    </message>
    <message>
        <source>&lt;=15 Degrees</source>
        <translation>&lt;=15 grados</translation>
    </message>
    <message>
        <source>&gt;15 Degrees</source>
        <translation>&gt;15 grados</translation>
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
        <translation>Seleccione la frecuencia de su ecosonda</translation>
    </message>
    <message>
        <source>Please Enter your echosounder frequency</source>
        <translation>Introduzca la frecuencia de su ecosonda</translation>
    </message>
    <message>
        <source>Please Enter Proper frequency number </source>
        <translation>Introduzca un número de frecuencia válido </translation>
    </message>
    <message>
        <source>Enter Valid Frequency Between 20 to 255 KHZ</source>
        <translation>Introduzca una frecuencia válida entre 20 y 255 kHz</translation>
    </message>
    <message>
        <source>Please Enter Min Depth </source>
        <translation>Introduzca la profundidad mínima </translation>
    </message>
    <message>
        <source>Please Enter Proper MinimumDepth number </source>
        <translation>Introduzca un número válido de profundidad mínima </translation>
    </message>
    <message>
        <source>Please Enter valid Min Depth (atleast 0.4 meters or more )</source>
        <translation>Introduzca una profundidad mínima válida (0.4 metros o más)</translation>
    </message>
    <message>
        <source>Frequency not in Limits of 20 to 255khz</source>
        <translation>Frecuencia fuera de los límites de 20 a 255 kHz</translation>
    </message>
    <message>
        <source>Minimum Depth not &gt; 0.4m</source>
        <translation>La profundidad mínima no es mayor que 0.4 m</translation>
    </message>
    <message>
        <source>Minimum depth is too shallow for  these settings</source>
        <translation>La profundidad mínima es demasiado baja para estos ajustes</translation>
    </message>
    <message>
        <source>Minimum depth is too Deep for  these settings</source>
        <translation>La profundidad mínima es demasiado alta para estos ajustes</translation>
    </message>
    <message>
        <source>Found Some error in Values Selected, Please Try again</source>
        <translation>Hay un error en los valores seleccionados. Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>The echosounder frequency &quot;%1&quot; is not a number. Please choose the frequency from the list, or choose Other and type it in kHz in the Other Freq box.</source>
        <translation>La frecuencia de la ecosonda &quot;%1&quot; no es un número. Elija la frecuencia de la lista, o marque Otra frec. y escríbala en kHz en su casilla.</translation>
    </message>
    <message>
        <source>Please Select Frequency</source>
        <translation>Seleccione la frecuencia</translation>
    </message>
    <message>
        <source>%1

The frequency list stays empty: type the echosounder frequency in kHz.</source>
        <translation>%1

La lista de frecuencias queda vacía: escriba la frecuencia de la ecosonda en kHz.</translation>
    </message>
    <message>
        <source>Fathom</source>
        <translation>Brazas</translation>
    </message>
    <message>
        <source>up to 1 KW</source>
        <translation>hasta 1 kW</translation>
    </message>
    <message>
        <source>up to 3 KW</source>
        <translation>hasta 3 kW</translation>
    </message>
    <message>
        <source>up to 10 KW</source>
        <translation>hasta 10 kW</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>estrecho</translation>
    </message>
    <message>
        <source>wide</source>
        <translation>ancho</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Tuning system to  Customer settings</source>
        <translation>Sintonía según los ajustes del cliente</translation>
    </message>
    <message>
        <source>Tavrin KT</source>
        <translation>Tavrin KT</translation>
    </message>
    <message>
        <source>Selected Frequency</source>
        <translation>Frecuencia seleccionada</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Code      SV</source>
        <translation>Código    SV</translation>
    </message>
    <message>
        <source>999</source>
        <translation>999</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Filter1</source>
        <translation>Filtro1</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Sintonía</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Filter2</source>
        <translation>Filtro2</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Note: This process may take up to 20 minutes to complete</source>
        <translation>Nota: este proceso puede tardar hasta 20 minutos</translation>
    </message>
    <message>
        <source>Customer Information .Caliculated Q not Perfectly matching DB Qvalue.click ok </source>
        <translation>Información para el cliente: la Q calculada no coincide exactamente con el valor Q de la base de datos. Pulse Aceptar </translation>
    </message>
    <message>
        <source>Tuning Finished</source>
        <translation>Sintonía terminada</translation>
    </message>
    <message>
        <source>Tuning cannot start: the tuning database cannot be read (%1).</source>
        <translation>La sintonía no puede empezar: no se puede leer la base de datos de sintonía (%1).</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, unless the tuning is already storing its result (that is then finished). The register values and filter settings loaded so far stay in its working memory until it is switched off. The unit is let go.</source>
        <translation>No se guardará nada en la unidad, salvo que la sintonía ya esté guardando su resultado (eso se termina entonces). Los valores de registro y los ajustes de filtro cargados hasta ahora quedan en su memoria de trabajo hasta que se apague. La unidad queda libre.</translation>
    </message>
    <message>
        <source>TimeOut,no response from Tavrin KT ,Please Try again</source>
        <translation>Tiempo agotado: el Tavrin KT no responde. Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>The tuning is still running. Stop it now?</source>
        <translation>La sintonía sigue en curso. ¿Detenerla ahora?</translation>
    </message>
    <message>
        <source>no reply at %1 positions in a row of the tuning sweep of filter %2</source>
        <translation>sin respuesta en %1 posiciones seguidas del barrido de sintonía del filtro %2</translation>
    </message>
    <message>
        <source>no reply at %1 positions in a row of the response sweep of filter %2</source>
        <translation>sin respuesta en %1 posiciones seguidas del barrido de respuesta del filtro %2</translation>
    </message>
    <message>
        <source>no reply at the end of the tuning sweep of filter %1</source>
        <translation>sin respuesta al final del barrido de sintonía del filtro %1</translation>
    </message>
    <message>
        <source>no reply at the end of the response sweep of filter %1</source>
        <translation>sin respuesta al final del barrido de respuesta del filtro %1</translation>
    </message>
    <message>
        <source>no readable RF amplitude reply in the whole tuning sweep of filter %1</source>
        <translation>ninguna respuesta legible de amplitud de RF en todo el barrido de sintonía del filtro %1</translation>
    </message>
    <message>
        <source>no readable RF amplitude reply in the whole response sweep of filter %1</source>
        <translation>ninguna respuesta legible de amplitud de RF en todo el barrido de respuesta del filtro %1</translation>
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
        <translation>Barco amarrado en puerto</translation>
    </message>
    <message>
        <source>COMMISSIONING</source>
        <translation>PUESTA EN MARCHA</translation>
    </message>
    <message>
        <source>Boat under way at normal speed</source>
        <translation>Barco navegando a velocidad normal</translation>
    </message>
    <message>
        <source>Frequency (kHz)</source>
        <translation>Frecuencia (kHz)</translation>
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
        <translation>INSTRUCCIONES</translation>
    </message>
    <message>
        <source>Connect the echosounder to the Tavrin KT, switch on and select the correct frequency before harbour test and calibration</source>
        <translation>Conecte la ecosonda al Tavrin KT, enciéndala y elija la frecuencia correcta antes de la prueba en puerto y la calibración</translation>
    </message>
    <message>
        <source>To calibrate, go to an area of soft ground in approximately</source>
        <translation>Para calibrar, busque una zona de fondo blando con unos</translation>
    </message>
    <message>
        <source> 4</source>
        <translation> 4</translation>
    </message>
    <message>
        <source>metres of water.</source>
        <translation>metros de agua.</translation>
    </message>
    <message>
        <source>Run the vessel at normal speed and press the &quot;Calibration at Sea&quot; button when </source>
        <translation>Navegue a velocidad normal y pulse el botón &quot;Calibración en el mar&quot; cuando </translation>
    </message>
    <message>
        <source>you are ready. See the help file for further explanation.</source>
        <translation>esté listo. Consulte la ayuda para más detalles.</translation>
    </message>
    <message>
        <source>Harbour Test</source>
        <translation>Prueba en puerto</translation>
    </message>
    <message>
        <source>Harbour Test Finished </source>
        <translation>Prueba en puerto terminada </translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation>Calibración en el mar</translation>
    </message>
    <message>
        <source>Calibration Finished, Click Finish to Complete</source>
        <translation>Calibración terminada: pulse Finalizar</translation>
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
        <translation>Haz de la ecosonda sobre fondo blando</translation>
    </message>
    <message>
        <source>Save support file...</source>
        <translation>Archivo de soporte...</translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation>Reúne el log, el registro de la línea serie, los informes y los ajustes en un .zip para soporte</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Write the installation report so far beside the log</source>
        <translation>Guarda el informe de la instalación hasta ahora junto al log</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Technical support: contact your Tavrin KT dealer</source>
        <translation>Soporte técnico: consulte a su distribuidor Tavrin KT</translation>
    </message>
    <message>
        <source>www.tavrinkt.example</source>
        <translation>www.tavrinkt.example</translation>
    </message>
    <message>
        <source>The folder could not be shown: no file manager on this computer opened it. Its path, to copy into a file manager:
%1</source>
        <translation>No se pudo mostrar la carpeta: ningún gestor de archivos de este equipo la abrió. Su ruta, para copiarla en un gestor de archivos:
%1</translation>
    </message>
    <message>
        <source>The report could not be opened: no program on this computer opened it. Its path, to copy into a web browser:
%1</source>
        <translation>No se pudo abrir el informe: ningún programa de este equipo lo abrió. Su ruta, para copiarla en un navegador web:
%1</translation>
    </message>
    <message>
        <source>Measuring the data-line interval (%1 of %2)</source>
        <translation>Midiendo el intervalo de líneas de datos (%1 de %2)</translation>
    </message>
    <message>
        <source>Gain search: gain %1, %2 of %3 lines</source>
        <translation>Buscando ganancia: %1, %2 de %3 líneas</translation>
    </message>
    <message>
        <source>Calibration set to max gain</source>
        <translation>Calibración con ganancia máxima</translation>
    </message>
    <message>
        <source>Matching TXP: try %1, TXP %2</source>
        <translation>Ajuste de TXP: intento %1, TXP %2</translation>
    </message>
    <message>
        <source>Matching TXP: try %1, no TXP reply</source>
        <translation>Ajuste de TXP: intento %1, sin respuesta</translation>
    </message>
    <message>
        <source>TXP set to Default</source>
        <translation>TXP por defecto</translation>
    </message>
    <message>
        <source>Calibration finished: gain %1, TxIC %2</source>
        <translation>Calibración terminada: ganancia %1, TxIC %2</translation>
    </message>
    <message>
        <source>The installation is complete.

The report of this installation is saved as
%1
in the folder
%2</source>
        <translation>La instalación ha terminado.

El informe de esta instalación se ha guardado como
%1
en la carpeta
%2</translation>
    </message>
    <message>
        <source>The wizard ends without a calibration stored in the unit.

The report of this installation is saved as
%1
in the folder
%2</source>
        <translation>El asistente termina sin ninguna calibración guardada en la unidad.

El informe de esta instalación se ha guardado como
%1
en la carpeta
%2</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Abrir informe</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Mostrar carpeta</translation>
    </message>
    <message>
        <source>The installation is complete.

Its report could not be saved; the log %1 keeps every step.</source>
        <translation>La instalación ha terminado.

No se pudo guardar su informe; el log %1 conserva cada paso.</translation>
    </message>
    <message>
        <source>The wizard ends without a calibration stored in the unit.

Its report could not be saved; the log %1 keeps every step.</source>
        <translation>El asistente termina sin ninguna calibración guardada en la unidad.

No se pudo guardar su informe; el log %1 conserva cada paso.</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, and it is let go as it was before.</source>
        <translation>No se guardará nada en la unidad, y esta queda libre tal como estaba antes.</translation>
    </message>
    <message>
        <source>Nothing will be stored in the unit, but the gimbal gain and transmit current set so far stay in its working memory until it is switched off. The unit is let go.</source>
        <translation>No se guardará nada en la unidad, pero la ganancia del gimbal y la corriente de transmisión ajustadas hasta ahora quedan en su memoria de trabajo hasta que se apague. La unidad queda libre.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>The installation report so far is saved as %1</source>
        <translation>El informe de la instalación hasta ahora se ha guardado como %1</translation>
    </message>
    <message>
        <source>The unit did not answer when asked for its gimbal gain, so the harbour test was stopped before anything was changed.

Check that the unit is connected and switched on, then try again.</source>
        <translation>La unidad no respondió al pedirle su ganancia del gimbal, así que la prueba en puerto se detuvo antes de cambiar nada.

Compruebe que la unidad está conectada y encendida, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Could not get minimum strings..Please try again</source>
        <translation>No llegaron suficientes líneas de datos. Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>The harbour test is still running. Stop it now?</source>
        <translation>La prueba en puerto sigue en curso. ¿Detenerla ahora?</translation>
    </message>
    <message>
        <source>The calibration is still running. Stop it now?</source>
        <translation>La calibración sigue en curso. ¿Detenerla ahora?</translation>
    </message>
    <message>
        <source>no %1 value</source>
        <translation>%1 sin valor</translation>
    </message>
    <message>
        <source>this frequency</source>
        <translation>esta frecuencia</translation>
    </message>
    <message>
        <source>the %1 band</source>
        <translation>la banda %1</translation>
    </message>
    <message>
        <source>The tuning database gives %1 for %2, but the unit takes an RF control value from 0 to 255. The value was not written to the unit. Check the tuning database.</source>
        <translation>La base de datos de sintonía tiene %1 para %2, pero la unidad admite un valor de control RF de 0 a 255. No se ha escrito el valor en la unidad. Revise la base de datos de sintonía.</translation>
    </message>
    <message>
        <source>The tuning database gives %1 for %2, but the calibration needs a whole number of data lines of at least 1. The calibration was not started. Check the tuning database.</source>
        <translation>La base de datos de sintonía tiene %1 para %2, pero la calibración necesita un número entero de líneas de datos, como mínimo 1. La calibración no se ha iniciado. Revise la base de datos de sintonía.</translation>
    </message>
    <message>
        <source>The tuning database gives %1 for %2, but the gain factor must be a number of at least 0. The calibration was not started. Check the tuning database.</source>
        <translation>La base de datos de sintonía tiene %1 para %2, pero el factor de ganancia debe ser un número de 0 o más. La calibración no se ha iniciado. Revise la base de datos de sintonía.</translation>
    </message>
    <message>
        <source>The tuning database could not be read: %1

The RF control value was not written to the unit.</source>
        <translation>No se pudo leer la base de datos de sintonía: %1

No se ha escrito el valor de control RF en la unidad.</translation>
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
        <translation>GANANCIA MANUAL  </translation>
    </message>
    <message>
        <source>Channel Number</source>
        <translation>Número de canal</translation>
    </message>
    <message>
        <source>____</source>
        <translation>____</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Previous Gain</source>
        <translation>Ganancia anterior</translation>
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
        <translation>Ganancia nueva</translation>
    </message>
    <message>
        <source>Save support file...</source>
        <translation>Archivo de soporte...</translation>
    </message>
    <message>
        <source>Put the log, the wire journal, the reports and the settings into one .zip for support</source>
        <translation>Reúne el log, el registro de la línea serie, los informes y los ajustes en un .zip para soporte</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tavrin KT Help</source>
        <translation>Ayuda de Tavrin KT</translation>
    </message>
</context>
<context>
    <name>InstallationReport</name>
    <message>
        <source>the file could not be saved</source>
        <translation>no se pudo guardar el archivo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Not run.</source>
        <translation>No realizado.</translation>
    </message>
    <message>
        <source>Not run. %1</source>
        <translation>No realizado. %1</translation>
    </message>
    <message>
        <source>Tune-pot sweeps</source>
        <translation>Barridos del potenciómetro de sintonía</translation>
    </message>
    <message>
        <source>Filter %1 response</source>
        <translation>Respuesta del filtro %1</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Tavrin KT set-up wizard</source>
        <translation>Asistente de configuración de Tavrin KT</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>%1 (a %2 ms pause in each amplitude reading)</source>
        <translation>%1 (pausa de %2 ms en cada lectura de amplitud)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>The unit was not found.</source>
        <translation>No se encontró la unidad.</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>System type</source>
        <translation>Tipo de sistema</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Puertos</translation>
    </message>
    <message>
        <source>The port settings files were not written.</source>
        <translation>No se escribieron los archivos de ajustes de los puertos.</translation>
    </message>
    <message>
        <source>COM%1 (no GPS found; this port was written)</source>
        <translation>COM%1 (no se encontró GPS; se escribió este puerto)</translation>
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
        <translation>No se eligió ningún canal.</translation>
    </message>
    <message>
        <source>Frequency held before</source>
        <translation>Frecuencia guardada antes</translation>
    </message>
    <message>
        <source>Chosen for</source>
        <translation>Elegido para</translation>
    </message>
    <message>
        <source>calibration only</source>
        <translation>solo calibración</translation>
    </message>
    <message>
        <source>settings and tuning</source>
        <translation>ajustes y sintonía</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>sin lectura</translation>
    </message>
    <message numerus="yes">
        <source>%n measurement replies were no reading; the log shows what the unit sent.</source>
        <translation>
            <numerusform>%n respuesta de medición no fue una lectura; el registro muestra lo que envió la unidad.</numerusform>
            <numerusform>%n respuestas de medición no fueron lecturas; el registro muestra lo que envió la unidad.</numerusform>
        </translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Input current (mA)</source>
        <translation>Corriente de entrada (mA)</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autoprueba</translation>
    </message>
    <message>
        <source>A unit that already has a channel set up is not self-tested.</source>
        <translation>Una unidad que ya tiene un canal configurado no se autoprueba.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>superada</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>no superada</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Customer settings</source>
        <translation>Ajustes del cliente</translation>
    </message>
    <message>
        <source>No customer settings were entered.</source>
        <translation>No se introdujeron ajustes del cliente.</translation>
    </message>
    <message>
        <source>Echosounder frequency</source>
        <translation>Frecuencia de la ecosonda</translation>
    </message>
    <message>
        <source>Minimum depth</source>
        <translation>Profundidad mínima</translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation>Profundidad máxima</translation>
    </message>
    <message>
        <source>not entered</source>
        <translation>no introducida</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Transducer beam</source>
        <translation>Haz del transductor</translation>
    </message>
    <message>
        <source>Procedure number</source>
        <translation>Número de procedimiento</translation>
    </message>
    <message>
        <source>Starting load</source>
        <translation>Primera carga</translation>
    </message>
    <message>
        <source>Final load</source>
        <translation>Carga final</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Registers loaded</source>
        <translation>Registros cargados</translation>
    </message>
    <message>
        <source>No registers were loaded by the tuning.</source>
        <translation>La sintonía no cargó ningún registro.</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (%2 a %3)</translation>
    </message>
    <message>
        <source>no usable Q from this sweep</source>
        <translation>sin Q utilizable en este barrido</translation>
    </message>
    <message>
        <source>Filter tuning</source>
        <translation>Sintonía de filtros</translation>
    </message>
    <message>
        <source>The filters were not tuned in this run.</source>
        <translation>Los filtros no se sintonizaron en esta ejecución.</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>stored in the unit</source>
        <translation>guardado en la unidad</translation>
    </message>
    <message>
        <source>stopped, nothing stored: %1</source>
        <translation>detenida, nada guardado: %1</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Best tune pot</source>
        <translation>Mejor pot. de sintonía</translation>
    </message>
    <message>
        <source>Final Q pot</source>
        <translation>Pot. Q final</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Measured Q</source>
        <translation>Q medido</translation>
    </message>
    <message>
        <source>Lower edge (kHz)</source>
        <translation>Borde inferior (kHz)</translation>
    </message>
    <message>
        <source>Centre (kHz)</source>
        <translation>Centro (kHz)</translation>
    </message>
    <message>
        <source>Upper edge (kHz)</source>
        <translation>Borde superior (kHz)</translation>
    </message>
    <message>
        <source>Peak (V)</source>
        <translation>Pico (V)</translation>
    </message>
    <message>
        <source>Database Q</source>
        <translation>Q de la base de datos</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Coincide</translation>
    </message>
    <message>
        <source>%1, before the calibration at sea</source>
        <translation>%1, antes de la calibración en el mar</translation>
    </message>
    <message>
        <source>%1, after the calibration at sea</source>
        <translation>%1, después de la calibración en el mar</translation>
    </message>
    <message>
        <source>Harbour test</source>
        <translation>Prueba en puerto</translation>
    </message>
    <message>
        <source>Run at</source>
        <translation>Realizada a las</translation>
    </message>
    <message>
        <source>not passed: the unit did not give its gain</source>
        <translation>no superada: la unidad no dio su ganancia</translation>
    </message>
    <message>
        <source>Data lines heard</source>
        <translation>Líneas de datos recibidas</translation>
    </message>
    <message>
        <source>Gain of the unit before and after</source>
        <translation>Ganancia de la unidad antes y después</translation>
    </message>
    <message>
        <source>Calibration at sea</source>
        <translation>Calibración en el mar</translation>
    </message>
    <message>
        <source>Gimbal gain</source>
        <translation>Ganancia del gimbal</translation>
    </message>
    <message>
        <source>TxIC</source>
        <translation>TxIC</translation>
    </message>
    <message>
        <source>Last TXP read</source>
        <translation>Último TXP leído</translation>
    </message>
    <message>
        <source>TXP tries</source>
        <translation>Intentos de TXP</translation>
    </message>
    <message>
        <source>Stored in the unit</source>
        <translation>Guardado en la unidad</translation>
    </message>
    <message>
        <source>yes (Finish)</source>
        <translation>sí (Finalizar)</translation>
    </message>
    <message>
        <source>not yet: Finish stores it</source>
        <translation>todavía no: Finalizar la guarda</translation>
    </message>
    <message>
        <source>Tavrin KT installation report %1</source>
        <translation>Informe de instalación de Tavrin KT %1</translation>
    </message>
    <message>
        <source>Tavrin KT installation report</source>
        <translation>Informe de instalación de Tavrin KT</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Creado %1</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>The plots cannot be drawn: %1</source>
        <translation>No se pueden dibujar las curvas: %1</translation>
    </message>
</context>
<context>
    <name>PortHolders</name>
    <message>
        <source>%1 (process %2, this program)</source>
        <translation>%1 (proceso %2, este programa)</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (proceso %2)</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>%1 is running: it takes new USB serial adapters for itself and keeps them busy. Stop it (%2) and try again.</source>
        <translation>%1 está en marcha: se apropia de los adaptadores serie USB nuevos y los mantiene ocupados. Deténgalo (%2) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>it is in use by another program: %1. Close that program and try again.</source>
        <translation>está en uso por otro programa: %1. Cierre ese programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>it is in use by another program. %1</source>
        <translation>está en uso por otro programa. %1</translation>
    </message>
    <message>
        <source>it is in use by another program. Close that program and try again.</source>
        <translation>está en uso por otro programa. Cierre ese programa y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>  [practice]</source>
        <translation>  [práctica]</translation>
    </message>
    <message>
        <source>PRACTICE: replaying the recorded %1. Files go to %2</source>
        <translation>PRÁCTICA: se reproduce la grabación %1. Archivos en %2</translation>
    </message>
    <message>
        <source>PRACTICE: replaying the recorded %1, %2 speed. Files go to %3</source>
        <translation>PRÁCTICA: se reproduce la grabación %1 a velocidad %2. Archivos en %3</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT and GPS. Files go to %1</source>
        <translation>PRÁCTICA: Tavrin KT y GPS simulados. Archivos en %1</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT. Files go to %1</source>
        <translation>PRÁCTICA: Tavrin KT simulado. Archivos en %1</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT and GPS, %1 speed. Files go to %2</source>
        <translation>PRÁCTICA: Tavrin KT y GPS simulados, velocidad %1. Archivos en %2</translation>
    </message>
    <message>
        <source>PRACTICE: simulated Tavrin KT, %1 speed. Files go to %2</source>
        <translation>PRÁCTICA: Tavrin KT simulado, velocidad %1. Archivos en %2</translation>
    </message>
    <message>
        <source>The practice folder %1 cannot be used: it must be a folder that can be created and written, and neither the program folder nor the mapping program&apos;s folder, whose files practice must not replace.</source>
        <translation>No se puede usar la carpeta de práctica %1: debe ser una carpeta que se pueda crear y escribir, y no puede ser la carpeta del programa ni la del programa de cartografía, cuyos archivos la práctica no debe sustituir.</translation>
    </message>
    <message>
        <source>No practice folder can be created (tried %1 and %2).</source>
        <translation>No se puede crear ninguna carpeta de práctica (se probó %1 y %2).</translation>
    </message>
    <message>
        <source>The simulated unit&apos;s state %1 cannot be read (%2).</source>
        <translation>No se puede leer el estado de la unidad simulada %1 (%2).</translation>
    </message>
    <message>
        <source>The simulated unit&apos;s state %1 is damaged: %2. Delete the file to start again with a new unit.</source>
        <translation>El estado de la unidad simulada %1 está dañado: %2. Borre el archivo para empezar de nuevo con una unidad nueva.</translation>
    </message>
    <message>
        <source>The simulated unit&apos;s state %1 cannot be saved (%2).</source>
        <translation>No se puede guardar el estado de la unidad simulada %1 (%2).</translation>
    </message>
</context>
<context>
    <name>SupportFile</name>
    <message>
        <source>Save support file...</source>
        <translation>Archivo de soporte...</translation>
    </message>
    <message>
        <source>The support file could not be written to %1: %2. Choose a folder you can write to (your home folder or a USB stick) and try again.</source>
        <translation>No se pudo escribir el archivo de soporte en %1: %2. Elija una carpeta en la que pueda escribir (su carpeta personal o una memoria USB) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>Archivos zip (*.zip)</translation>
    </message>
    <message>
        <source>The support file is saved:
%1
in the folder
%2

Send this one file to support.</source>
        <translation>El archivo de soporte se ha guardado:
%1
en la carpeta
%2

Envíe solo este archivo a soporte.</translation>
    </message>
</context>
<context>
    <name>TuningCharts</name>
    <message>
        <source>The tuning plots cannot be shown: %1</source>
        <translation>No se pueden mostrar las curvas de sintonía: %1</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filtro %1</translation>
    </message>
    <message>
        <source>Tune pot position</source>
        <translation>Posición del potenciómetro</translation>
    </message>
    <message>
        <source>RF amplitude</source>
        <translation>Amplitud RF</translation>
    </message>
    <message>
        <source>Filter %1 best pot</source>
        <translation>Filtro %1 mejor pot.</translation>
    </message>
    <message>
        <source>Test frequency (kHz), logarithmic</source>
        <translation>Frecuencia de prueba (kHz), logarítmica</translation>
    </message>
    <message>
        <source>Amplitude (V)</source>
        <translation>Amplitud (V)</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>0.707 of peak</source>
        <translation>0.707 del pico</translation>
    </message>
    <message>
        <source>Band edges</source>
        <translation>Bordes de banda</translation>
    </message>
    <message>
        <source>Upper edge</source>
        <translation>Borde superior</translation>
    </message>
    <message>
        <source>Tuning sweeps</source>
        <translation>Barridos de sintonía</translation>
    </message>
    <message>
        <source>Filter response</source>
        <translation>Respuesta del filtro</translation>
    </message>
    <message>
        <source>Filter %1: best pot %2 (reading %3)</source>
        <translation>Filtro %1: mejor pot. %2 (lectura %3)</translation>
    </message>
    <message>
        <source>Filter %1 response, sweep %2</source>
        <translation>Respuesta del filtro %1, barrido %2</translation>
    </message>
    <message>
        <source>Filter %1 response, sweep %2: measuring</source>
        <translation>Respuesta del filtro %1, barrido %2: midiendo</translation>
    </message>
    <message>
        <source>Filter %1, sweep %2: no usable Q, database Q %3 (%4 to %5)</source>
        <translation>Filtro %1, barrido %2: sin Q utilizable, Q de la base de datos %3 (%4 a %5)</translation>
    </message>
    <message>
        <source>Filter %1, sweep %2: Q %3, database Q %4 (%5 to %6): matched</source>
        <translation>Filtro %1, barrido %2: Q %3, Q de la base de datos %4 (%5 a %6): coincide</translation>
    </message>
    <message>
        <source>Filter %1, sweep %2: Q %3, database Q %4 (%5 to %6): not matched</source>
        <translation>Filtro %1, barrido %2: Q %3, Q de la base de datos %4 (%5 a %6): no coincide</translation>
    </message>
    <message>
        <source>Filter %1 response</source>
        <translation>Respuesta del filtro %1</translation>
    </message>
    <message>
        <source>Sweep %1</source>
        <translation>Barrido %1</translation>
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
        <translation>BIENVENIDO</translation>
    </message>
    <message>
        <source>SETUP SOFTWARE</source>
        <translation>SOFTWARE DE INSTALACIÓN</translation>
    </message>
    <message>
        <source>Version 1.22</source>
        <translation>Versión 1.22</translation>
    </message>
    <message>
        <source>Platform :    Windows</source>
        <translation>Plataforma:    Windows</translation>
    </message>
    <message>
        <source>Tavrin KT echosounder interface - installation and commissioning</source>
        <translation>Interfaz de ecosonda Tavrin KT - instalación y puesta en marcha</translation>
    </message>
</context>
<context>
    <name>kt::ChannelWindow</name>
    <message>
        <source>Channel number outof range.Channel set to 1.Please restart KT</source>
        <translation>Número de canal fuera de rango. Se ha puesto el canal 1. Reinicie el KT</translation>
    </message>
    <message>
        <source>Can&apos;t find </source>
        <translation>No encontrado </translation>
    </message>
</context>
<context>
    <name>kt::FileLocations</name>
    <message>
        <source>The folder %1 cannot be created or written. The programs in %2 keep their log, the port settings and the reports there, since their own folder cannot be written. Check that folder&apos;s permissions and the free space on the disk.</source>
        <translation>No se puede crear ni escribir la carpeta %1. Los programas de %2 guardan allí su log, los ajustes de puertos y los informes, porque no pueden escribir en su propia carpeta. Compruebe los permisos de esa carpeta y el espacio libre en el disco.</translation>
    </message>
</context>
<context>
    <name>kt::Form2</name>
    <message>
        <source>How the Tavrin KT, the PC, the power supply, the GPS and the echosounder are connected</source>
        <translation>Cómo se conectan el Tavrin KT, el PC, la fuente de alimentación, el GPS y la ecosonda</translation>
    </message>
</context>
<context>
    <name>kt::Form3</name>
    <message>
        <source>Please verify that the GPS is connected, switched ON and correctly set up.%1If the GPS is not detected you can add the GPS COM  port number  manually to  %2 file.%3Please Click ------&gt; button to proceed.</source>
        <translation>Compruebe que el GPS está conectado, ENCENDIDO y bien configurado.%1Si no se detecta el GPS, puede añadir a mano su número de puerto COM en el archivo %2.%3Pulse el botón ------&gt; para continuar.</translation>
    </message>
    <message>
        <source>Listing the COM ports ...</source>
        <translation>Listando los puertos COM ...</translation>
    </message>
    <message>
        <source>Waiting for the next search ...</source>
        <translation>Esperando la próxima búsqueda ...</translation>
    </message>
    <message>
        <source>Trying %1 ...</source>
        <translation>Probando %1 ...</translation>
    </message>
    <message>
        <source>Listening for the GPS on %1 ...</source>
        <translation>Escuchando el GPS en %1 ...</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
</context>
<context>
    <name>kt::Form4</name>
    <message>
        <source>Loading Channel Selection Page Please Wait..</source>
        <translation>Cargando la selección de canal. Espere...</translation>
    </message>
</context>
<context>
    <name>kt::Form6</name>
    <message>
        <source>Decimals with a full stop: %1</source>
        <translation>Decimales con punto: %1</translation>
    </message>
</context>
<context>
    <name>kt::GainWindow</name>
    <message>
        <source>Can&apos;t find </source>
        <translation>No encontrado </translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>No se obtuvo</translation>
    </message>
</context>
<context>
    <name>kt::Link</name>
    <message>
        <source>The value %1 does not fit in one byte (0..255).</source>
        <translation>El valor %1 no cabe en un byte (0..255).</translation>
    </message>
    <message>
        <source>A 16-bit value is not a number.</source>
        <translation>Un valor de 16 bits no es un número.</translation>
    </message>
    <message>
        <source>The value %1 cannot be sent as a 16-bit value (0..65535).</source>
        <translation>El valor %1 no se puede enviar como valor de 16 bits (0..65535).</translation>
    </message>
    <message>
        <source>A pause of %1 x 10 ms is out of range.</source>
        <translation>Una pausa de %1 x 10 ms está fuera de rango.</translation>
    </message>
</context>
<context>
    <name>kt::Page</name>
    <message>
        <source>%1

Check the connection, then find the unit again.</source>
        <translation>%1

Compruebe la conexión y vuelva a detectar la unidad.</translation>
    </message>
</context>
<context>
    <name>kt::SerialLink</name>
    <message>
        <source>The port is not open.</source>
        <translation>El puerto no está abierto.</translation>
    </message>
    <message>
        <source>no device is assigned to it.</source>
        <translation>no tiene ningún dispositivo asignado.</translation>
    </message>
    <message>
        <source>the device %1 is not present. Check the cable or USB adapter, or the port map in tavrinkt.ini.</source>
        <translation>no se encuentra el dispositivo %1. Revise el cable o el adaptador USB, o el mapa de puertos de tavrinkt.ini.</translation>
    </message>
    <message>
        <source>you have no permission to use it. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log out and in again.</source>
        <translation>no tiene permiso para usar el puerto. Añada su usuario al grupo dialout (sudo usermod -aG dialout $USER), cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <source>the port did not open.</source>
        <translation>el puerto no se abrió.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 does not accept data (the line is stalled).</source>
        <translation>%1 no acepta datos (la línea está bloqueada).</translation>
    </message>
    <message>
        <source>The line to %1 was lost while reading (%2). Check the cable.</source>
        <translation>Se cortó la línea con %1 durante la lectura (%2). Revise el cable.</translation>
    </message>
    <message>
        <source>The line to %1 was lost while writing (%2). Check the cable.</source>
        <translation>Se cortó la línea con %1 durante la escritura (%2). Revise el cable.</translation>
    </message>
</context>
<context>
    <name>kt::SettingsFiles</name>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>%1 contiene &quot;%2&quot;, que no es un número.</translation>
    </message>
    <message>
        <source>%1 was not found in %2.</source>
        <translation>No se encontró %1 en %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>comms.ini does not hold a GPS port and a unit port.</source>
        <translation>comms.ini no indica un puerto de GPS y un puerto de la unidad.</translation>
    </message>
    <message>
        <source>comms.ini names COM%1; the unit port must be 1 to 16.</source>
        <translation>comms.ini indica COM%1; el puerto de la unidad debe ser de 1 a 16.</translation>
    </message>
    <message>
        <source>banks.ini does not hold the number of channels.</source>
        <translation>banks.ini no indica el número de canales.</translation>
    </message>
</context>
<context>
    <name>kt::ToolWindow</name>
    <message>
        <source>The log file %1 cannot be written (%2). The tool goes on, but its steps are not being recorded.</source>
        <translation>No se puede escribir el archivo de log %1 (%2). La herramienta sigue, pero sus pasos no se están registrando.</translation>
    </message>
    <message>
        <source>The wire journal %1 cannot be written (%2). The tool goes on, but what goes over the line is not being recorded.</source>
        <translation>No se puede escribir el registro de la línea serie %1 (%2). La herramienta sigue, pero lo que pasa por la línea no se está registrando.</translation>
    </message>
    <message>
        <source>%1

The unit is looked for on COM1.</source>
        <translation>%1

Se busca la unidad en COM1.</translation>
    </message>
    <message>
        <source>%1

Only channel 1 can be chosen.</source>
        <translation>%1

Solo se puede elegir el canal 1.</translation>
    </message>
    <message>
        <source>Reading the unit...</source>
        <translation>Leyendo la unidad...</translation>
    </message>
</context>
<context>
    <name>kt::TuningDatabase</name>
    <message>
        <source>The tuning database %1 cannot be read: wrong password or damaged file. Check the password in the [database] section of tavrinkt.ini.</source>
        <translation>No se puede leer la base de datos de sintonía %1: contraseña incorrecta o archivo dañado. Revise la contraseña en la sección [database] de tavrinkt.ini.</translation>
    </message>
    <message>
        <source>The tuning database engine SQLCipher cannot be loaded: %1</source>
        <translation>No se puede cargar SQLCipher, el motor de la base de datos de sintonía: %1</translation>
    </message>
    <message>
        <source>The tuning database engine %1 is not SQLCipher: it cannot read the encrypted file.</source>
        <translation>El motor %1 de la base de datos de sintonía no es SQLCipher: no puede leer el archivo cifrado.</translation>
    </message>
    <message>
        <source>The tuning database has no table %1.</source>
        <translation>La base de datos de sintonía no tiene la tabla %1.</translation>
    </message>
    <message>
        <source>The tuning database has no column %1.</source>
        <translation>La base de datos de sintonía no tiene la columna %1.</translation>
    </message>
    <message>
        <source>The tuning database table %1 has no column %2.</source>
        <translation>La tabla %1 de la base de datos de sintonía no tiene la columna %2.</translation>
    </message>
    <message>
        <source>The tuning database cannot answer a query: %1.</source>
        <translation>La base de datos de sintonía no puede responder a una consulta: %1.</translation>
    </message>
    <message>
        <source>The tuning database is damaged (%1).</source>
        <translation>La base de datos de sintonía está dañada (%1).</translation>
    </message>
    <message>
        <source>The tuning database cannot be read: %1.</source>
        <translation>No se puede leer la base de datos de sintonía: %1.</translation>
    </message>
    <message>
        <source>The tuning database was not found: %1</source>
        <translation>No se encontró la base de datos de sintonía: %1</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be opened (%2).</source>
        <translation>No se puede abrir la base de datos de sintonía %1 (%2).</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be opened: no password is set in the [database] section of tavrinkt.ini.</source>
        <translation>No se puede abrir la base de datos de sintonía %1: no hay contraseña en la sección [database] de tavrinkt.ini.</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot take its password (%2).</source>
        <translation>No se puede aplicar la contraseña a la base de datos de sintonía %1 (%2).</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be read (%2).</source>
        <translation>No se puede leer la base de datos de sintonía %1 (%2).</translation>
    </message>
    <message>
        <source>The tuning data cannot be written to %1: %2</source>
        <translation>No se pueden escribir los datos de sintonía en %1: %2</translation>
    </message>
    <message>
        <source>The tuning database table &quot;%1&quot; holds %2 in column &quot;%3&quot; (%4).</source>
        <translation>La tabla &quot;%1&quot; de la base de datos de sintonía tiene %2 en la columna &quot;%3&quot; (%4).</translation>
    </message>
    <message>
        <source>an empty value</source>
        <translation>un valor vacío</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot;</source>
        <translation>el valor &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a binary value</source>
        <translation>un valor binario</translation>
    </message>
    <message>
        <source>the value %1</source>
        <translation>el valor %1</translation>
    </message>
    <message>
        <source>a number is needed</source>
        <translation>se necesita un número</translation>
    </message>
    <message>
        <source>a whole number from -32768 to 32767 is needed</source>
        <translation>se necesita un número entero de -32768 a 32767</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647 is needed</source>
        <translation>se necesita un número entero de -2147483648 a 2147483647</translation>
    </message>
    <message>
        <source>a number or a text is needed</source>
        <translation>se necesita un número o un texto</translation>
    </message>
    <message>
        <source>The tuning database needs a password; none is set.</source>
        <translation>La base de datos de sintonía necesita una contraseña y no hay ninguna configurada.</translation>
    </message>
    <message>
        <source>The tuning database %1 cannot be written: %2</source>
        <translation>No se puede escribir la base de datos de sintonía %1: %2</translation>
    </message>
</context>
<context>
    <name>kt::Wizard</name>
    <message>
        <source>The log file %1 cannot be written (%2). The installation goes on, but its steps are not being recorded.</source>
        <translation>No se puede escribir el archivo de log %1 (%2). La instalación sigue, pero sus pasos no se están registrando.</translation>
    </message>
    <message>
        <source>The wire journal %1 cannot be written (%2). The installation goes on, but what goes over the line is not being recorded.</source>
        <translation>No se puede escribir el registro de la línea serie %1 (%2). La instalación sigue, pero lo que pasa por la línea no se está registrando.</translation>
    </message>
    <message>
        <source>The installation report %1 cannot be written (%2). The installation itself is not affected and the log keeps every step.</source>
        <translation>No se puede escribir el informe de la instalación %1 (%2). Esto no afecta a la instalación en sí, y el log conserva cada paso.</translation>
    </message>
</context>
</TS>
