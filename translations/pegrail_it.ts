<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation>Pegrail 10/6</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 gli sviluppatori di Pegrail</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>Pegrail 10/6: dieci pulsanti, sei programmi ciascuno.
Scritto in C++ con Qt; immagini disegnate nel codice.
Grazie a chi l&apos;ha provato e ci ha detto cosa sistemare.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Si è verificato un errore inatteso</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation>sito web</translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation>Sposta o nascondi la barra</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>Nascondi la barra</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Fare clic per nascondere</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>Fare clic qui per posizionare la finestra…</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation>Programmi e documenti</translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>Scegli un programma o un documento per il pulsante %1</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>Elimina programmi</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Visualizzazione normale</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Proprietà…</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>Colore di tutti i pulsanti</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>Colore di questo pulsante</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Colore della barra</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>Colori predefiniti</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>Icona del gruppo</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>Elimina icona del gruppo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>La posizione salvata della barra (sinistra %1, alto %2) non è su nessuno schermo: la barra parte al centro dello schermo.</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>Il programma è stato impostato nella posizione %1.</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>La posizione di questo pulsante (%n) è occupata.</numerusform>
            <numerusform>Tutte le %n posizioni di questo pulsante sono occupate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>Clic destro per il menu.<byte value="xd"/>Oppure trascinare e rilasciare.</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>Clic destro per il menu.<byte value="xd"/>Oppure trascinare e rilasciare…</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>FARE CLIC QUI PER USCIRE SENZA ELIMINARE PROGRAMMI [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Posizione %1: %2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>Posizione %1: vuota</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>Il nome del file «%1» contiene un a capo, che il file di configurazione non può memorizzare</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Pulsante %1, vuoto</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>nessun display su cui aprire una finestra: DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>impossibile aprire il display «%1»</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>argomento inatteso «%1» (vedere --help)</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valore mancante dopo «%1».</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>Una barra di avvio: dieci pulsanti che aprono ciascuno fino a sei programmi o documenti.</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>Apre un programma scelto, con parametri, dopo un&apos;attesa in minuti interi.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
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
        <translation>il nome contiene un byte NUL, che nessun nome di file può contenere</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>il percorso è troppo lungo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Impossibile caricare l&apos;immagine «%1»: %2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation>Apri icona del gruppo</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>Eliminare davvero l&apos;icona del gruppo del pulsante %1?</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>Eliminare l&apos;icona del gruppo?</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>Nome del gruppo di programmi</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>Inserire il nome del gruppo:</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>Sarà il suggerimento del pulsante.</translation>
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
        <translation>Fare clic destro su uno dei dieci pulsanti per aprire
il menu. I comandi per un pulsante agiscono sul
pulsante su cui si è fatto clic.</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>CONFIGURAZIONE DEI PULSANTI:</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>Trascinare un programma o un documento dal gestore di
file e rilasciarlo su un pulsante. Un pulsante contiene
fino a sei programmi; ogni rilascio occupa la prima
posizione libera. Un clic sul pulsante li apre tutti in
ordine.</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>ELIMINA PROGRAMMI:</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>Scegliere «Elimina programmi» nel menu per aprire
l&apos;elenco dei programmi del pulsante. Fare clic su un
programma dell&apos;elenco e rispondere Sì per eliminarlo
dall&apos;elenco.</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>COLORE DEI PULSANTI:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>In «Proprietà…» scegliere «Colore di tutti i pulsanti»
e un colore per tutti e dieci i pulsanti.</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>COLORE DELLA BARRA:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>In «Proprietà…» scegliere «Colore della barra» e il
colore della barra dietro i pulsanti.</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>COLORI PREDEFINITI:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>In «Proprietà…» scegliere «Colori predefiniti»: i
pulsanti e la barra riprendono il colore dei pulsanti
del computer.</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>COLORE DI UN PULSANTE:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>In «Proprietà…» scegliere «Colore di questo pulsante»
per colorare solo il pulsante su cui si è fatto clic
destro.</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>POSIZIONE:</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>Per spostare la barra, tenere premuto il pulsante
sinistro del mouse sull&apos;icona di posizione (tre dischi)
alla sua estremità sinistra e trascinare la barra dove
si desidera.</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>CAMBIARE UNA POSIZIONE DELL&apos;ELENCO:</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>Per mettere un programma in una posizione scelta,
eliminare quella posizione con «Elimina programmi» e
rilasciare di nuovo il programma sul pulsante. L&apos;elenco
serve anche solo a vedere i programmi di un pulsante:
la sua riga in alto lo chiude senza eliminare nulla.</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>ICONA DEL GRUPPO:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>In «Proprietà…» scegliere «Icona del gruppo»,
selezionare l&apos;icona nella finestra delle immagini, poi
inserire il suggerimento (il nome del gruppo di
programmi) e premere OK.</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>ELIMINA ICONA DEL GRUPPO:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>In «Proprietà…» scegliere «Elimina icona del gruppo» e
rispondere Sì. Il pulsante mostra allora l&apos;icona e il
suggerimento del programma nella posizione 1, o niente
se la posizione 1 è vuota.</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>SEMPRE IN PRIMO PIANO:</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>«Sempre in primo piano» mantiene la barra sopra tutte
le altre finestre.</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>VISUALIZZAZIONE NORMALE:</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>«Visualizzazione normale» lascia che le altre finestre
coprano la barra.</translation>
    </message>
    <message>
        <source>SHOW/HIDE:</source>
        <translation>MOSTRA/NASCONDI:</translation>
    </message>
    <message>
        <source>Click the right-hand end of the bar to hide it at the
left edge of the screen. Touch its visible edge there
with the mouse to show it again. The program&apos;s taskbar
button shows or hides it too.</source>
        <translation>Fare clic sull&apos;estremità destra della barra per
nasconderla sul bordo sinistro dello schermo. Toccare
con il mouse il suo bordo visibile per mostrarla di
nuovo. Anche il pulsante del programma nella barra
delle applicazioni la mostra o la nasconde.</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>ESCI:</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>Fare clic sull&apos;icona di uscita (una porta)
all&apos;estremità destra della barra, o scegliere «Esci»
nel menu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Sito web di Varnel</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>Impossibile caricare la libreria dei file del desktop (GIO): %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>Alla libreria dei file del desktop (GIO) manca %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>Nessuna applicazione è registrata per questo tipo di file</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>La voce desktop non è valida, o il suo programma non è installato</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>Il percorso è troppo lungo</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>Il nome contiene un byte NUL, che nessun nome di file può contenere</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation>il file system è in sola lettura</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>la cartella «%1» non c&apos;è più; è stata spostata o eliminata</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>è salvato come testo UTF-16; salvarlo come UTF-8 per usarlo</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>non è un percorso assoluto, poiché non è nota alcuna cartella home: HOME non è impostata (o non su un percorso assoluto) e l&apos;account dell&apos;utente non ne indica alcuna</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>non è un percorso assoluto</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>è di %1, più di quanto possa essere un file di configurazione (al massimo %2)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il file di configurazione «%1»: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è in sola lettura</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file di configurazione «%1»: %2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>il valore di %1 in [%2] contiene un a capo</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>un altro programma sta usando il file di configurazione; riprovare più tardi</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Programs</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <source>Open a Program to put to Sleep</source>
        <translation>Apri un programma da addormentare</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>Eliminare davvero il programma dalla posizione %1?</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>Eliminare il programma?</translation>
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
        <translation>visita il sito web</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>Il tempo deve essere un numero intero di minuti da 0 a %n.</numerusform>
            <numerusform>Il tempo deve essere un numero intero di minuti da 0 a %n.</numerusform>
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
        <translation>Aiuto di Sleep

1. Sleep apre il programma scelto allo scadere del tempo inserito.
2. Il tempo è in minuti: 60 è un&apos;ora, 120 due ore, 180 tre ore.

3. Alcuni programmi accettano parametri (come un&apos;opzione con barra o trattino, o un punto interrogativo); inserire quelli necessari al programma nel campo dei parametri.

4. Facendo clic su «Addormenta», Sleep si toglie di mezzo.

5. Quando il programma si sveglia (viene aperto), Sleep si chiude; se Sleep viene chiuso prima, il programma non verrà aperto.

6. Toccando il lato sinistro dello schermo, Sleep ricompare.

7. Facendo clic sul lato destro di Sleep, lo si toglie di mezzo.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>Programma da addormentare:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>Scegli un programma</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>Durata del sonno:</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>in minuti.</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>Eventuali parametri:</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>Addormenta</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>Fare clic qui per addormentare il programma</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Sito web di Varnel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Fare clic per nascondere</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>È necessario scegliere un programma da addormentare.</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>È necessario inserire per quanto tempo il programma deve dormire.</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>Chiudere davvero Sleep?</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>Chiudere Sleep?</translation>
    </message>
</context>
</TS>
