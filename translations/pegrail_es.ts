<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation>Pegrail 10/6</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 los desarrolladores de Pegrail</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>Pegrail 10/6: diez botones, seis programas cada uno.
Escrito en C++ con Qt; imágenes dibujadas en código.
Gracias a todos los que lo probaron y nos dijeron qué arreglar.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Se ha producido un error inesperado</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation>sitio web</translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation>Mover u ocultar la barra</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>Ocultar la barra</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Pulse para ocultar</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>Pulse aquí para colocar la ventana…</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation>Programas y documentos</translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>Elegir un programa o documento para el botón %1</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>Eliminar programas</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Mostrar normal</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propiedades…</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>Color de todos los botones</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>Color de este botón</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Color de la barra</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>Colores predeterminados</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>Icono de grupo</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>Eliminar icono de grupo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>La posición guardada de la barra (izquierda %1, arriba %2) no está en ninguna pantalla: la barra se inicia en el centro de la pantalla.</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>El programa se ha colocado en la posición %1.</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>La posición de este botón (%n) está ocupada.</numerusform>
            <numerusform>Las %n posiciones de este botón están ocupadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>Clic derecho para el menú.<byte value="xd"/>O arrastre y suelte.</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>Clic derecho para el menú.<byte value="xd"/>O arrastre y suelte…</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>PULSE AQUÍ PARA SALIR SIN ELIMINAR NINGÚN PROGRAMA [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Posición %1: %2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>Posición %1: vacía</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>El nombre de archivo «%1» contiene un salto de línea, que el archivo de configuración no puede guardar</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Botón %1, vacío</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>no hay ninguna pantalla donde abrir una ventana: DISPLAY no está definida</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>no se puede abrir la pantalla «%1»</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>argumento inesperado «%1» (consulte --help)</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>Una barra de lanzamiento: diez botones que abren cada uno hasta seis programas o documentos.</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>Abre un programa elegido, con parámetros, tras una espera en minutos enteros.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>FileIcon</name>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>el nombre contiene un byte NUL, que ningún nombre de archivo puede contener</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>la ruta es demasiado larga</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>No se puede cargar la imagen «%1»: %2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation>Abrir icono de grupo</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>¿Está seguro de que quiere eliminar el icono de grupo del botón %1?</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>¿Eliminar el icono de grupo?</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>Nombre del grupo de programas</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>Escriba el nombre del grupo:</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>Será la sugerencia del botón.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>MENU:</source>
        <translation>MENÚ:</translation>
    </message>
    <message>
        <source>Right-click any of the ten buttons to open the menu.
Commands for one button act on the button you clicked.</source>
        <translation>Pulse con el botón derecho en cualquiera de los diez
botones para abrir el menú. Las órdenes de un botón
actúan sobre el botón que pulsó.</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>CONFIGURAR UN BOTÓN:</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>Arrastre un programa o un documento desde el gestor de
archivos y suéltelo sobre un botón. Un botón admite
hasta seis programas; cada uno que suelta ocupa la
primera posición libre. Un clic en el botón los abre
todos por orden.</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>ELIMINAR PROGRAMAS:</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>Elija «Eliminar programas» en el menú para abrir la
lista de programas del botón. Pulse en un programa de
la lista y responda Sí para eliminarlo de la lista.</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>COLOR DE LOS BOTONES:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>En «Propiedades…» elija «Color de todos los botones» y
escoja un color para los diez botones.</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>COLOR DE LA BARRA:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>En «Propiedades…» elija «Color de la barra» y escoja el
color de la barra que hay detrás de los botones.</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>COLORES PREDETERMINADOS:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>En «Propiedades…» elija «Colores predeterminados»: los
botones y la barra vuelven a tomar el color de botón
del equipo.</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>COLOR DE UN BOTÓN:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>En «Propiedades…» elija «Color de este botón» para
colorear solo el botón en el que pulsó con el botón
derecho.</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>POSICIÓN:</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>Para mover la barra, mantenga pulsado el botón
izquierdo del ratón sobre el icono de posición (tres
discos) de su extremo izquierdo y arrastre la barra
adonde quiera.</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>CAMBIAR UNA POSICIÓN DE LA LISTA:</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>Para poner un programa en una posición concreta,
elimine esa posición con «Eliminar programas» y vuelva
a soltar el programa sobre el botón. La lista también
sirve solo para ver los programas de un botón: su línea
superior la cierra sin eliminar nada.</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>ICONO DE GRUPO:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>En «Propiedades…» elija «Icono de grupo», escoja el
icono en el diálogo de imágenes, escriba después la
sugerencia (el nombre del grupo de programas) y pulse
Aceptar.</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>ELIMINAR ICONO DE GRUPO:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>En «Propiedades…» elija «Eliminar icono de grupo» y
responda Sí. El botón muestra entonces el icono y la
sugerencia del programa de la posición 1, o nada si la
posición 1 está vacía.</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>SIEMPRE ENCIMA:</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>«Siempre encima» mantiene la barra por encima de todas
las demás ventanas.</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>MOSTRAR NORMAL:</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>«Mostrar normal» deja que otras ventanas cubran la
barra.</translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation>MOSTRAR/OCULTAR:</translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation>Pulse en el extremo derecho de la barra para ocultarla
en el borde izquierdo de la pantalla. Toque con el
ratón su borde visible para volver a mostrarla. El
botón del programa en la barra de tareas también la
muestra u oculta.</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>SALIR:</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>Pulse en el icono de salida (una puerta) del extremo
derecho de la barra, o elija «Salir» en el menú.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Sitio web de Varnel</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>No se puede cargar la biblioteca de archivos del escritorio (GIO): %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>A la biblioteca de archivos del escritorio (GIO) le falta %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>No hay ninguna aplicación registrada para este tipo de archivo</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>La entrada de escritorio no es válida, o su programa no está instalado</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>La ruta es demasiado larga</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>El nombre contiene un byte NUL, que ningún nombre de archivo puede contener</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>la carpeta «%1» ya no existe; se ha movido o eliminado</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>está guardado como texto UTF-16; guárdelo como UTF-8 para usarlo</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>no es una ruta absoluta, porque no se conoce ninguna carpeta personal: HOME no está definida (o no es una ruta absoluta) y la cuenta del usuario no indica ninguna</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>no es una ruta absoluta</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>ocupa %1, más de lo que puede ocupar un archivo de configuración (%2 como máximo)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo de configuración «%1»: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo de configuración «%1»: %2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>el valor de %1 en [%2] contiene un salto de línea</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>otro programa está usando el archivo de configuración; inténtelo de nuevo más tarde</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation>Abrir un programa para poner a dormir</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>¿Está seguro de que quiere eliminar el programa de la posición %1?</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>¿Eliminar el programa?</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SleepArt</name>
    <message>
        <source>visit the home page</source>
        <translation>visite el sitio web</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>El tiempo debe ser un número entero de minutos entre 0 y %n.</numerusform>
            <numerusform>El tiempo debe ser un número entero de minutos entre 0 y %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep Help

1. Sleep opens the selected program at the time entered.
2. The time is in minutes: 60 is one hour, 120 two hours, 180 three hours.

3. Some programs take parameters (such as a slash or dash option or a question mark); enter those the program needs in the Parameters box.

4. Clicking &quot;Put to Sleep&quot; hides Sleep out of the way.

5. When the program wakes up (is opened), Sleep closes; if Sleep is closed before that, the program will not be opened.

6. Touching the left side of the screen unhides Sleep.

7. Clicking the right side of Sleep hides it out of the way.</source>
        <translation>Ayuda de Sleep

1. Sleep abre el programa elegido cuando pasa el tiempo indicado.
2. El tiempo va en minutos: 60 es una hora, 120 dos horas, 180 tres horas.

3. Algunos programas admiten parámetros (como una opción con barra o guion, o un signo de interrogación); escriba los que necesite el programa en el campo de parámetros.

4. Pulsar «Dormir» aparta Sleep de la vista.

5. Cuando el programa despierta (se abre), Sleep se cierra; si Sleep se cierra antes, el programa no se abrirá.

6. Tocar el borde izquierdo de la pantalla vuelve a mostrar Sleep.

7. Pulsar el lado derecho de Sleep lo aparta de la vista.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>Programa que poner a dormir:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>Elegir un programa</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>Tiempo de sueño:</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>en minutos.</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>Parámetros, si los hay:</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>Dormir</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>Pulse aquí para poner a dormir el programa</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Sitio web de Varnel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Pulse para ocultar</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>Debe elegir un programa para poner a dormir.</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>Debe escribir el tiempo que quiere que duerma el programa.</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>¿Está seguro de que quiere cerrar Sleep?</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>¿Cerrar Sleep?</translation>
    </message>
</context>
</TS>
