<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation>Pegrail 10/6</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 die Pegrail-Entwickler</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>Pegrail 10/6: zehn Schaltflächen, je sechs Programme.
Geschrieben in C++ mit Qt; die Bilder sind im Code gezeichnet.
Dank an alle, die es ausprobiert und uns gesagt haben, was zu verbessern war.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation>Homepage</translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation>Leiste verschieben oder verbergen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>Leiste verbergen</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Klicken zum Verbergen</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>Hier klicken, um das Fenster zu positionieren...</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>Programm oder Dokument für Schaltfläche %1 wählen</translation>
    </message>
    <message>
        <source>Programs and Documents</source>
        <translation>Programme und Dokumente</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>Programme löschen</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Normal anzeigen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>Farbe aller Schaltflächen</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>Farbe dieser Schaltfläche</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Farbe der Leiste</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>Standardfarben</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>Gruppensymbol</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>Gruppensymbol löschen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>Der gespeicherte Platz der Leiste (links %1, oben %2) liegt auf keinem Bildschirm: Die Leiste startet in der Mitte des Bildschirms.</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>Das Programm wurde an Position %1 eingerichtet.</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>Die %n Position dieser Schaltfläche ist belegt.</numerusform>
            <numerusform>Alle %n Positionen dieser Schaltfläche sind belegt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>Rechtsklick für das Menü.<byte value="xd"/>Oder Ziehen und Ablegen.</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>Rechtsklick für das Menü.<byte value="xd"/>Oder Ziehen und Ablegen...</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>HIER KLICKEN, UM OHNE LÖSCHEN ZU SCHLIESSEN [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Position %1: %2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>Position %1: ist leer</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>Der Dateiname „%1“ enthält einen Zeilenumbruch, den die Einstellungsdatei nicht speichern kann</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Schaltfläche %1, leer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>keine Anzeige, auf der sich ein Fenster öffnen ließe: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>die Anzeige „%1“ lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>unerwartetes Argument „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>Eine Startleiste: zehn Schaltflächen, die je bis zu sechs Programme oder Dokumente öffnen.</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>Öffnet ein gewähltes Programm mit Parametern nach einer Wartezeit in ganzen Minuten.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FileIcon</name>
    <message>
        <source>the name holds a NUL byte, which no file name can hold</source>
        <translation>der Name enthält ein NUL-Byte, das kein Dateiname enthalten kann</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>der Pfad ist zu lang</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Das Bild „%1“ kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>Open Group Icon</source>
        <translation>Gruppensymbol öffnen</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>Soll das Gruppensymbol der Schaltfläche %1 wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>Gruppensymbol löschen?</translation>
    </message>
    <message>
        <source>All Pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>Name der Programmgruppe</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>Name der Programmgruppe eingeben:</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>Er wird zum Hinweis der Schaltfläche.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>MENU:</source>
        <translation>MENÜ:</translation>
    </message>
    <message>
        <source>Right-click any of the ten buttons to open the menu.
Commands for one button act on the button you clicked.</source>
        <translation>Ein Rechtsklick auf eine der zehn Schaltflächen öffnet
das Menü. Befehle für eine Schaltfläche wirken auf die
angeklickte.</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>SCHALTFLÄCHEN EINRICHTEN:</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>Ziehen Sie ein Programm oder ein Dokument aus der
Dateiverwaltung auf eine Schaltfläche. Eine Schaltfläche
fasst bis zu sechs Programme; jedes Ablegen belegt die
erste freie Position. Ein Klick auf die Schaltfläche
öffnet alle der Reihe nach.</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>PROGRAMME LÖSCHEN:</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>Wählen Sie „Programme löschen“ im Menü, um die Liste
der Programme der Schaltfläche zu öffnen. Klicken Sie
ein Programm in der Liste an und antworten Sie mit Ja,
um es aus der Liste zu löschen.</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>SCHALTFLÄCHENFARBE:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>Wählen Sie unter „Eigenschaften...“ den Befehl „Farbe
aller Schaltflächen“ und eine Farbe für alle zehn
Schaltflächen.</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>LEISTENFARBE:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>Wählen Sie unter „Eigenschaften...“ den Befehl „Farbe
der Leiste“ und die Farbe der Leiste hinter den
Schaltflächen.</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>STANDARDFARBEN:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>Wählen Sie unter „Eigenschaften...“ den Befehl
„Standardfarben“: Die Schaltflächen und die Leiste
erhalten wieder die Schaltflächenfarbe des Computers.</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>FARBE EINER SCHALTFLÄCHE:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>Wählen Sie unter „Eigenschaften...“ den Befehl „Farbe
dieser Schaltfläche“, um nur die Schaltfläche zu
färben, auf die Sie rechts geklickt haben.</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>POSITION:</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>Um die Leiste zu verschieben, halten Sie die linke
Maustaste auf dem Positionssymbol (drei Scheiben) an
ihrem linken Ende gedrückt und ziehen die Leiste an
den gewünschten Ort.</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>EINE LISTENPOSITION ÄNDERN:</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>Um ein Programm an eine gewählte Position zu setzen,
löschen Sie diese Position mit „Programme löschen“ und
legen das Programm erneut auf der Schaltfläche ab. Die
Liste zeigt auch nur die Programme einer Schaltfläche:
Ihre oberste Zeile schließt sie, ohne etwas zu löschen.</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>GRUPPENSYMBOL:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>Wählen Sie unter „Eigenschaften...“ den Befehl
„Gruppensymbol“, wählen Sie das Symbol im Bilddialog,
geben Sie dann den Hinweis (den Namen der
Programmgruppe) ein und drücken Sie OK.</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>GRUPPENSYMBOL LÖSCHEN:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>Wählen Sie unter „Eigenschaften...“ den Befehl
„Gruppensymbol löschen“ und antworten Sie mit Ja. Die
Schaltfläche zeigt dann Symbol und Hinweis des
Programms auf Position 1, oder nichts, wenn Position 1
leer ist.</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>IMMER IM VORDERGRUND:</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>„Immer im Vordergrund“ hält die Leiste über allen
anderen Fenstern.</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>NORMAL ANZEIGEN:</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>„Normal anzeigen“ lässt andere Fenster die Leiste
verdecken.</translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation>ANZEIGEN/VERBERGEN:</translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation>Ein Klick auf das rechte Ende der Leiste verbirgt sie
am linken Bildschirmrand. Berühren Sie ihren sichtbaren
Rand dort mit der Maus, um sie wieder anzuzeigen. Die
Schaltfläche des Programms in der Taskleiste zeigt oder
verbirgt sie ebenfalls.</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>BEENDEN:</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>Klicken Sie auf das Beenden-Symbol (eine Tür) am
rechten Ende der Leiste, oder wählen Sie „Beenden“ im
Menü.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Varnel-Homepage</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>Die Dateibibliothek des Desktops (GIO) kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>Der Dateibibliothek des Desktops (GIO) fehlt %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>Für diese Art von Datei ist keine Anwendung eingetragen</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>Der Desktop-Eintrag ist ungültig, oder sein Programm ist nicht installiert</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>Der Pfad ist zu lang</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>Der Name enthält ein NUL-Byte, das kein Dateiname enthalten kann</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>sie ist %1 groß, mehr als eine Einstellungsdatei sein kann (höchstens %2)</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>sie ist als UTF-16-Text gespeichert; speichern Sie sie als UTF-8, um sie zu verwenden</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>es ist kein absoluter Pfad, da kein Persönlicher Ordner bekannt ist: HOME ist nicht gesetzt (oder nicht auf einen absoluten Pfad), und das Benutzerkonto nennt keinen</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>es ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>der Wert von %1 in [%2] enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>ein anderes Programm hält die Einstellungsdatei; versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>der Ordner „%1“ ist nicht mehr da; er wurde verschoben oder gelöscht</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation>Programm zum Schlafenlegen öffnen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>Soll das Programm auf Position %1 wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>Programm löschen?</translation>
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
        <translation>zur Homepage</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message>
        <source>Sleep Help

1. Sleep opens the selected program at the time entered.
2. The time is in minutes: 60 is one hour, 120 two hours, 180 three hours.

3. Some programs take parameters (such as a slash or dash option or a question mark); enter those the program needs in the Parameters box.

4. Clicking &quot;Put to Sleep&quot; hides Sleep out of the way.

5. When the program wakes up (is opened), Sleep closes; if Sleep is closed before that, the program will not be opened.

6. Touching the left side of the screen unhides Sleep.

7. Clicking the right side of Sleep hides it out of the way.</source>
        <translation>Sleep-Hilfe

1. Sleep öffnet das gewählte Programm zur eingegebenen Zeit.
2. Die Zeit ist in Minuten: 60 ist eine Stunde, 120 sind zwei Stunden, 180 drei Stunden.

3. Manche Programme nehmen Parameter (etwa eine Option mit Schrägstrich oder Bindestrich oder ein Fragezeichen); geben Sie die nötigen im Feld für die Parameter ein.

4. Ein Klick auf „Schlafen legen“ schiebt Sleep aus dem Weg.

5. Wenn das Programm aufwacht (geöffnet wird), schließt sich Sleep; wird Sleep vorher geschlossen, wird das Programm nicht geöffnet.

6. Eine Berührung des linken Bildschirmrands holt Sleep zurück.

7. Ein Klick auf die rechte Seite von Sleep schiebt es aus dem Weg.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>Programm zum Schlafenlegen wählen:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>Ein Programm wählen</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>Schlafzeit eingeben:</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>in Minuten.</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>Parameter, falls nötig:</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>Schlafen legen</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>Hier klicken, um das Programm schlafen zu legen</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Varnel-Homepage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Klicken zum Verbergen</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>Sie müssen ein Programm zum Schlafenlegen wählen.</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>Sie müssen die Zeit eingeben, die das Programm schlafen soll.</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>Soll Sleep wirklich geschlossen werden?</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>Sleep schließen?</translation>
    </message>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>Die Zeit muss eine ganze Zahl von Minuten zwischen 0 und %n sein.</numerusform>
            <numerusform>Die Zeit muss eine ganze Zahl von Minuten zwischen 0 und %n sein.</numerusform>
        </translation>
    </message>
</context>
</TS>
