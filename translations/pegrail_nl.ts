<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Productnaam</translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation>Pegrail 10/6</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Rechten</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 de ontwikkelaars van Pegrail</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>Pegrail 10/6: tien knoppen, elk met zes programma&apos;s.
Geschreven in C++ met Qt; afbeeldingen in code getekend.
Dank aan iedereen die het uitprobeerde en ons vertelde wat beter kon.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Er is een onverwachte fout opgetreden</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation>homepage</translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation>De balk verplaatsen of verbergen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>De balk verbergen</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Klik om te verbergen</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>Klik hier om het venster te plaatsen...</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation>Programma&apos;s en documenten</translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>Kies een programma of document voor knop %1</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>Programma&apos;s verwijderen</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Normaal weergeven</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschappen...</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>Kleur van alle knoppen</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>Kleur van deze knop</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Kleur van de balk</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>Standaardkleuren</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>Groepspictogram</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>Groepspictogram verwijderen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>De opgeslagen plek van de balk (links %1, boven %2) ligt op geen enkel scherm: de balk start in het midden van het scherm.</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>Het programma is op positie %1 ingesteld.</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>De %n positie van deze knop is bezet.</numerusform>
            <numerusform>Alle %n posities van deze knop zijn bezet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>Rechtsklik voor het menu.<byte value="xd"/>Of slepen en neerzetten.</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>Rechtsklik voor het menu.<byte value="xd"/>Of slepen en neerzetten...</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>KLIK HIER OM TE SLUITEN ZONDER EEN PROGRAMMA TE VERWIJDEREN [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Positie %1: %2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>Positie %1: is leeg</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>De bestandsnaam “%1” bevat een regeleinde, dat het instellingenbestand niet kan opslaan</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Knop %1, leeg</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>geen beeldscherm om een venster op te openen: DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>kan beeldscherm “%1” niet openen</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>onverwacht argument “%1” (zie --help)</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Ontbrekende waarde na “%1”.</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>Een starterbalk: tien knoppen die elk maximaal zes programma&apos;s of documenten openen.</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>Opent één gekozen programma, met parameters, na een wachttijd in hele minuten.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” is geen geldig geheel getal</translation>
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
        <translation>de naam bevat een NUL-byte, wat geen enkele bestandsnaam kan bevatten</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>het pad is te lang</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Kan de afbeelding “%1” niet laden: %2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation>Alle afbeeldingen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation>Groepspictogram openen</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>Weet u zeker dat u het groepspictogram van knop %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>Groepspictogram verwijderen?</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>Naam van de programmagroep</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>Voer de naam van de groep in:</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>Deze wordt de tip van de knop.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>MENU:</source>
        <translation>MENU:</translation>
    </message>
    <message>
        <source>Right-click any of the ten buttons to open the menu.
Commands for one button act on the button you clicked.</source>
        <translation>Klik met de rechtermuisknop op een van de tien knoppen
om het menu te openen. Opdrachten voor één knop werken
op de knop waarop u klikte.</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>KNOPPEN INSTELLEN:</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>Sleep een programma of document vanuit de
bestandsbeheerder naar een knop en zet het daar neer.
Een knop bevat maximaal zes programma&apos;s; elk neergezet
item vult de eerste vrije positie. Eén klik op de knop
opent ze allemaal op volgorde.</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>PROGRAMMA&apos;S VERWIJDEREN:</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>Kies “Programma&apos;s verwijderen” in het menu om de lijst
met programma&apos;s van de knop te openen. Klik op een
programma in de lijst en antwoord Ja om het uit de
lijst te verwijderen.</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>KNOPKLEUR:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>Kies onder “Eigenschappen...” het item “Kleur van alle
knoppen” en selecteer een kleur voor alle tien knoppen.</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>KLEUR VAN DE BALK:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>Kies onder “Eigenschappen...” het item “Kleur van de
balk” en selecteer de kleur van de balk achter de
knoppen.</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>STANDAARDKLEUREN:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>Kies onder “Eigenschappen...” het item
“Standaardkleuren”: de knoppen en de balk krijgen weer
de knopkleur van de computer.</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>KLEUR VAN ÉÉN KNOP:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>Kies onder “Eigenschappen...” het item “Kleur van deze
knop” om alleen de knop te kleuren waarop u met rechts
klikte.</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>POSITIE:</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>Om de balk te verplaatsen, houdt u de linkermuisknop
ingedrukt op het positiepictogram (drie schijfjes) aan
het linkeruiteinde en sleept u de balk naar de gewenste
plek.</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>EEN POSITIE IN DE LIJST WIJZIGEN:</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>Om een programma op een gekozen positie te zetten,
verwijdert u die positie met “Programma&apos;s verwijderen”
en zet u het programma opnieuw op de knop neer. De
lijst toont ook gewoon de programma&apos;s van een knop: de
bovenste regel sluit hem zonder iets te verwijderen.</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>GROEPSPICTOGRAM:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>Kies onder “Eigenschappen...” het item
“Groepspictogram”, kies het pictogram in het
afbeeldingsvenster, voer dan de tip in (de naam van de
programmagroep) en druk op OK.</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>GROEPSPICTOGRAM VERWIJDEREN:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>Kies onder “Eigenschappen...” het item “Groepspictogram
verwijderen” en antwoord Ja. De knop toont dan het
pictogram en de tip van het programma op positie 1, of
niets als positie 1 leeg is.</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>ALTIJD BOVENOP:</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>“Altijd bovenop” houdt de balk boven alle andere
vensters.</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>NORMAAL WEERGEVEN:</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>“Normaal weergeven” laat andere vensters de balk
bedekken.</translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation>TONEN/VERBERGEN:</translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation>Klik op het rechteruiteinde van de balk om hem aan de
linkerrand van het scherm te verbergen. Raak daar de
zichtbare rand met de muis aan om hem weer te tonen. De
knop van het programma in de taakbalk toont of verbergt
hem ook.</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>AFSLUITEN:</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>Klik op het afsluitpictogram (een deur) aan het
rechteruiteinde van de balk, of kies “Afsluiten” in het
menu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Homepage van Varnel</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>De bestandsbibliotheek van het bureaublad (GIO) kan niet worden geladen: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>De bestandsbibliotheek van het bureaublad (GIO) mist %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>Er is geen toepassing geregistreerd voor dit soort bestand</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>Het desktopbestand is ongeldig, of het bijbehorende programma is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>Het pad is te lang</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Het bestand bestaat niet</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>De naam bevat een NUL-byte, wat geen enkele bestandsnaam kan bevatten</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Kan “%1” niet openen: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation>het bestandssysteem is alleen-lezen</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>de map “%1” is er niet meer; hij is verplaatst of verwijderd</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>het is opgeslagen als UTF-16-tekst; sla het op als UTF-8 om het te gebruiken</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>het is geen absoluut pad, want er is geen persoonlijke map bekend: HOME is niet ingesteld (of niet op een absoluut pad) en het gebruikersaccount noemt er geen</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>het is geen absoluut pad</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>het is %1, groter dan een instellingenbestand mag zijn (hoogstens %2)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Kan het instellingenbestand “%1” niet schrijven: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>Kan het instellingenbestand “%1” niet lezen: %2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>de waarde van %1 in [%2] bevat een regeleinde</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>een ander programma houdt het instellingenbestand bezet; probeer het later opnieuw</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation>Programma&apos;s</translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation>Programma openen om te laten slapen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle bestanden</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>Weet u zeker dat u het programma op positie %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>Programma verwijderen?</translation>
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
        <translation>bezoek de homepage</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>De tijd moet een geheel aantal minuten van 0 tot en met %n zijn.</numerusform>
            <numerusform>De tijd moet een geheel aantal minuten van 0 tot en met %n zijn.</numerusform>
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
        <translation>Hulp bij Sleep

1. Sleep opent het gekozen programma na de ingevoerde tijd.
2. De tijd is in minuten: 60 is een uur, 120 twee uur, 180 drie uur.

3. Sommige programma&apos;s nemen parameters aan (zoals een optie met een schuine streep of een streepje, of een vraagteken); voer de parameters die het programma nodig heeft in het vak voor parameters in.

4. Een klik op “Laten slapen” zet Sleep uit de weg.

5. Wanneer het programma ontwaakt (geopend wordt), sluit Sleep; als Sleep eerder wordt gesloten, wordt het programma niet geopend.

6. Door de linkerkant van het scherm aan te raken, komt Sleep weer tevoorschijn.

7. Een klik op de rechterkant van Sleep zet het uit de weg.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>Kies een programma om te laten slapen:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>Kies een programma</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>Voer de slaaptijd in:</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>in minuten.</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>Eventuele parameters:</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>Laten slapen</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>Klik hier om het programma te laten slapen</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Homepage van Varnel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Klik om te verbergen</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>U moet een programma kiezen om te laten slapen.</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>U moet invoeren hoe lang het programma moet slapen.</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>Weet u zeker dat u Sleep wilt sluiten?</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>Sleep sluiten?</translation>
    </message>
</context>
</TS>
