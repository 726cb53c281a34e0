<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation>Pegrail 10/6</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Práva</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 vývojáři Pegrail</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentáře</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>Pegrail 10/6: deset tlačítek, na každém šest programů.
Napsáno v C++ a Qt; obrázky jsou kreslené v kódu.
Díky všem, kdo jej zkusili a řekli nám, co opravit.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Došlo k neočekávané chybě</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation>web</translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation>Přesunout nebo skrýt lištu</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>Skrýt lištu</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Kliknutím skryjete</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>Klikněte sem pro umístění okna…</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation>Programy a dokumenty</translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>Vyberte program nebo dokument pro tlačítko %1</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>Smazat programy</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Vždy navrchu</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Zobrazit normálně</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Vlastnosti…</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>Barva všech tlačítek</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>Barva tohoto tlačítka</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Barva lišty</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>Výchozí barvy</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>Ikona skupiny</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>Smazat ikonu skupiny</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>Uložené umístění lišty (vlevo %1, nahoře %2) neleží na žádné obrazovce: lišta se spustí uprostřed obrazovky.</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>Program byl nastaven na pozici %1.</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>%n pozice tohoto tlačítka je obsazena, volná žádná není.</numerusform>
            <numerusform>Všechny %n pozice tohoto tlačítka jsou obsazeny.</numerusform>
            <numerusform>Všech %n pozic tohoto tlačítka je obsazeno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>Pravým kliknutím otevřete nabídku.<byte value="xd"/>Nebo sem přetáhněte soubor.</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>Pravým kliknutím otevřete nabídku.<byte value="xd"/>Nebo sem přetáhněte soubor…</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>KLIKNĚTE SEM PRO ZAVŘENÍ BEZ SMAZÁNÍ PROGRAMU [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Pozice %1: %2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>Pozice %1: je prázdná</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>Název souboru „%1“ obsahuje zalomení řádku, které soubor nastavení nedokáže uložit</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Tlačítko %1, prázdné</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>není displej, na kterém by šlo otevřít okno: proměnná DISPLAY není nastavena</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>nelze otevřít displej „%1“</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Zobrazit tuto nápovědu a skončit.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Zobrazit verzi a skončit.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>neočekávaný argument „%1“ (viz --help)</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Za „%1“ chybí hodnota.</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>Spouštěcí lišta: deset tlačítek, z nichž každé otevře až šest programů nebo dokumentů.</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>Otevře jeden zvolený program s parametry po prodlevě v celých minutách.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ není platné celé číslo</translation>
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
        <translation>název obsahuje bajt NUL, který žádný název souboru obsahovat nemůže</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>cesta je příliš dlouhá</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Obrázek „%1“ nelze načíst: %2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation>Všechny obrázky</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation>Otevřít ikonu skupiny</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>Opravdu chcete smazat ikonu skupiny tlačítka %1?</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>Smazat ikonu skupiny?</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>Název skupiny programů</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>Zadejte název skupiny programů:</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>Název bude popiskem tlačítka.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>MENU:</source>
        <translation>NABÍDKA:</translation>
    </message>
    <message>
        <source>Right-click any of the ten buttons to open the menu.
Commands for one button act on the button you clicked.</source>
        <translation>Kliknutím pravým tlačítkem myši na kterékoli z deseti
tlačítek otevřete nabídku. Příkazy pro jedno tlačítko
působí na tlačítko, na které jste klikli.</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>NASTAVENÍ TLAČÍTEK:</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>Přetáhněte program nebo dokument ze správce souborů
a pusťte jej na tlačítko. Tlačítko pojme až šest
programů; každé puštění zaplní první volnou pozici.
Jedno kliknutí na tlačítko je všechny popořadě otevře.</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>SMAZAT PROGRAMY:</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>Zvolením „Smazat programy“ v nabídce otevřete seznam
programů tlačítka. Klikněte na program v seznamu
a odpovězte Ano, aby se ze seznamu smazal.</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>BARVA TLAČÍTEK:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>V nabídce „Vlastnosti…“ zvolte „Barva všech tlačítek“
a vyberte barvu pro všech deset tlačítek.</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>BARVA LIŠTY:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>V nabídce „Vlastnosti…“ zvolte „Barva lišty“ a vyberte
barvu lišty za tlačítky.</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>VÝCHOZÍ BARVY:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>V nabídce „Vlastnosti…“ zvolte „Výchozí barvy“:
tlačítka i lišta opět dostanou barvu tlačítek, kterou
používá systém.</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>BARVA JEDNOHO TLAČÍTKA:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>V nabídce „Vlastnosti…“ zvolte „Barva tohoto tlačítka“,
chcete-li obarvit jen tlačítko, na které jste klikli
pravým tlačítkem myši.</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>UMÍSTĚNÍ:</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>Chcete-li lištu přesunout, podržte levé tlačítko myši
na ikoně umístění (tři kotouče) na jejím levém konci
a přetáhněte lištu, kam potřebujete.</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>ZMĚNA POZICE V SEZNAMU:</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>Chcete-li dát program na zvolenou pozici, smažte tuto
pozici pomocí „Smazat programy“ a pusťte program na
tlačítko znovu. Seznam také jen ukazuje programy
tlačítka: jeho horní řádek jej zavře, aniž by cokoli
smazal.</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>IKONA SKUPINY:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>V nabídce „Vlastnosti…“ zvolte „Ikona skupiny“, vyberte
ikonu v dialogu obrázků, pak zadejte popisek (název
skupiny programů) a stiskněte OK.</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>SMAZAT IKONU SKUPINY:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>V nabídce „Vlastnosti…“ zvolte „Smazat ikonu skupiny“
a odpovězte Ano. Tlačítko pak ukazuje ikonu a popisek
programu na pozici 1, nebo nic, když je pozice 1
prázdná.</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>VŽDY NAVRCHU:</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>„Vždy navrchu“ udržuje lištu nad všemi ostatními okny.</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>ZOBRAZIT NORMÁLNĚ:</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>„Zobrazit normálně“ nechá ostatní okna lištu zakrýt.</translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation>ZOBRAZIT/SKRÝT:</translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation>Kliknutím na pravý konec lišty ji skryjete u levého
okraje obrazovky. Dotkněte se myší jejího viditelného
okraje a lišta se znovu zobrazí. Zobrazí či skryje ji
také tlačítko programu na panelu úloh.</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>UKONČIT:</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>Klikněte na ikonu ukončení (dveře) na pravém konci
lišty, nebo v nabídce zvolte „Ukončit“.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Domovská stránka Varnel</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>Knihovnu pro práci se soubory pracovního prostředí (GIO) nelze načíst: %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>Knihovně pro práci se soubory pracovního prostředí (GIO) chybí %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>Pro tento druh souboru není zaregistrována žádná aplikace</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>Soubor .desktop není platný nebo jeho program není nainstalován</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>Cesta je příliš dlouhá</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Soubor neexistuje</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>Název obsahuje bajt NUL, který žádný název souboru obsahovat nemůže</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ nelze otevřít: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation>systém souborů je jen pro čtení</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>složka „%1“ už neexistuje; byla přesunuta nebo smazána</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>je to složka</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>je uložen jako text UTF-16; chcete-li jej použít, uložte jej jako UTF-8</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>není to absolutní cesta a domovská složka není známa: proměnná HOME není nastavena (nebo neobsahuje absolutní cestu) a uživatelský účet žádnou neuvádí</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>není to absolutní cesta</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>má %1, víc, než může mít soubor nastavení (nejvýše %2)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Soubor nastavení „%1“ nelze zapsat: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>soubor je jen pro čtení</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>Soubor nastavení „%1“ nelze přečíst: %2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>hodnota %1 v [%2] obsahuje zalomení řádku</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>soubor nastavení má otevřený jiný program; zkuste to později znovu</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation>Otevřít program k uspání</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Všechny soubory</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>Opravdu chcete smazat program z pozice %1?</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>Smazat program?</translation>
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
        <translation>navštivte náš web</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>Čas musí být celé číslo od 0 do %n minuty.</numerusform>
            <numerusform>Čas musí být celé číslo od 0 do %n minut.</numerusform>
            <numerusform>Čas musí být celé číslo od 0 do %n minut.</numerusform>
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
        <translation>Nápověda k programu Sleep

1. Sleep otevře vybraný program v zadaném čase.
2. Čas se zadává v minutách: 60 je jedna hodina, 120 dvě hodiny, 180 tři hodiny.

3. Některé programy přijímají parametry (například přepínač s lomítkem nebo pomlčkou či otazník); ty, které program potřebuje, zadejte do pole pro parametry.

4. Kliknutím na „Uspat“ Sleep odsunete z cesty.

5. Když se program probudí (otevře se), Sleep se zavře; pokud Sleep zavřete dříve, program se neotevře.

6. Dotykem levého okraje obrazovky se Sleep znovu zobrazí.

7. Kliknutím na pravou stranu okna Sleep jej odsunete z cesty.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>Vyberte program k uspání:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>Vyberte program</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>Zadejte dobu spánku:</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>v minutách.</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>Zadejte případné parametry:</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>Uspat</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>Kliknutím sem program uspíte</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Domovská stránka Varnel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Kliknutím skryjete</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>Musíte vybrat program, který se má uspat.</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>Musíte zadat dobu, po kterou má program spát.</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>Opravdu chcete program Sleep zavřít?</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>Zavřít Sleep?</translation>
    </message>
</context>
</TS>
