<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Pegrail 10/6</source>
        <translation>Pegrail 10/6</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>© 2024 the Pegrail developers</source>
        <translation>© 2024 os desenvolvedores do Pegrail</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Pegrail 10/6: ten buttons, six programs each.
Written with C++ and Qt; pictures drawn in code.
Thanks to everyone who tried it and told us what to mend.</source>
        <translation>Pegrail 10/6: dez botões, seis programas em cada.
Escrito em C++ com Qt; imagens desenhadas em código.
Obrigado a todos que o testaram e nos disseram o que consertar.</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ocorreu um erro inesperado</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>home page</source>
        <translation>site</translation>
    </message>
</context>
<context>
    <name>Bar</name>
    <message>
        <source>Move or hide the bar</source>
        <translation>Mover ou ocultar a barra</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Hide the bar</source>
        <translation>Ocultar a barra</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Clique para ocultar</translation>
    </message>
</context>
<context>
    <name>BarAccessibility</name>
    <message>
        <source>Click Here to Position the Window...</source>
        <translation>Clique aqui para posicionar a janela...</translation>
    </message>
</context>
<context>
    <name>BarCommands</name>
    <message>
        <source>Programs and Documents</source>
        <translation>Programas e documentos</translation>
    </message>
    <message>
        <source>Choose a Program or Document for Button %1</source>
        <translation>Escolha um programa ou documento para o botão %1</translation>
    </message>
</context>
<context>
    <name>BarMenu</name>
    <message>
        <source>Delete Programs</source>
        <translation>Excluir programas</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre na frente</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>Exibir normalmente</translation>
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
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriedades...</translation>
    </message>
    <message>
        <source>Button Color All</source>
        <translation>Cor de todos os botões</translation>
    </message>
    <message>
        <source>Single Button Color</source>
        <translation>Cor deste botão</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Cor da barra</translation>
    </message>
    <message>
        <source>Default Color</source>
        <translation>Cores padrão</translation>
    </message>
    <message>
        <source>Group Icon</source>
        <translation>Ícone do grupo</translation>
    </message>
    <message>
        <source>Delete Group Icon</source>
        <translation>Excluir ícone do grupo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>BarPlacement</name>
    <message>
        <source>The saved place of the bar (Left %1, Top %2) is on no screen: the bar starts in the middle of the screen.</source>
        <translation>A posição salva da barra (esquerda %1, topo %2) não está em nenhuma tela: a barra começa no meio da tela.</translation>
    </message>
</context>
<context>
    <name>ButtonDrop</name>
    <message>
        <source>The Program was Setup in Position %1.</source>
        <translation>O programa foi configurado na posição %1.</translation>
    </message>
    <message numerus="yes">
        <source>All %n Positions are Setup for this Button.</source>
        <translation>
            <numerusform>A %n posição deste botão já está ocupada.</numerusform>
            <numerusform>Todas as %n posições deste botão já estão ocupadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ButtonFace</name>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop.</source>
        <translation>Clique com o botão direito para o menu.<byte value="xd"/>Ou arraste e solte.</translation>
    </message>
    <message>
        <source>Right Click for Menu.<byte value="xd"/>Or Drag &amp; Drop...</source>
        <translation>Clique com o botão direito para o menu.<byte value="xd"/>Ou arraste e solte...</translation>
    </message>
</context>
<context>
    <name>ButtonStore</name>
    <message>
        <source>CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]</source>
        <translation>CLIQUE AQUI PARA SAIR SEM EXCLUIR NENHUM PROGRAMA [X]</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Posição %1: %2</translation>
    </message>
    <message>
        <source>Position %1: is Empty</source>
        <translation>Posição %1: vazia</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a line break, which the settings file cannot store</source>
        <translation>O nome de arquivo “%1” contém uma quebra de linha, que o arquivo de configuração não consegue armazenar</translation>
    </message>
    <message>
        <source>Button %1, empty</source>
        <translation>Botão %1, vazio</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display to open a window on: DISPLAY is not set</source>
        <translation>não há nenhuma tela onde abrir uma janela: DISPLAY não está definido</translation>
    </message>
    <message>
        <source>cannot open the display &quot;%1&quot;</source>
        <translation>não foi possível abrir a tela “%1”</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>argumento inesperado “%1” (veja --help)</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor após “%1”.</translation>
    </message>
    <message>
        <source>A launcher bar: ten buttons that each open up to six programs or documents.</source>
        <translation>Uma barra de lançadores: dez botões, cada um abrindo até seis programas ou documentos.</translation>
    </message>
    <message>
        <source>Opens one chosen program, with parameters, after a delay in whole minutes.</source>
        <translation>Abre um programa escolhido, com parâmetros, após uma espera em minutos inteiros.</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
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
        <translation>o nome contém um byte NUL, que nenhum nome de arquivo pode conter</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>o caminho é longo demais</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Não foi possível carregar a imagem “%1”: %2</translation>
    </message>
</context>
<context>
    <name>GroupIconCommands</name>
    <message>
        <source>All Pictures</source>
        <translation>Todas as imagens</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Open Group Icon</source>
        <translation>Abrir ícone do grupo</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Group Icon for Button %1?</source>
        <translation>Tem certeza de que deseja excluir o ícone do grupo do botão %1?</translation>
    </message>
    <message>
        <source>Delete Group Icon?</source>
        <translation>Excluir ícone do grupo?</translation>
    </message>
</context>
<context>
    <name>GroupNameDialog</name>
    <message>
        <source>Program Group Name</source>
        <translation>Nome do grupo de programas</translation>
    </message>
    <message>
        <source>Enter the Program Group Name:</source>
        <translation>Digite o nome do grupo:</translation>
    </message>
    <message>
        <source>This will be the Hint for the Button.</source>
        <translation>Ele aparecerá como dica do botão.</translation>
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
        <translation>Clique com o botão direito em qualquer um dos dez
botões para abrir o menu. Os comandos de um só botão
agem sobre o botão clicado.</translation>
    </message>
    <message>
        <source>BUTTON SETUP:</source>
        <translation>CONFIGURAR OS BOTÕES:</translation>
    </message>
    <message>
        <source>Drag a program or a document from the file manager
and drop it on a button. A button holds up to six
programs; each drop fills the first free position.
One click on the button opens all of them in order.</source>
        <translation>Arraste um programa ou documento do gerenciador de
arquivos e solte-o sobre um botão. Um botão comporta
até seis programas; cada item solto ocupa a primeira
posição livre. Um clique no botão abre todos eles, em
ordem.</translation>
    </message>
    <message>
        <source>DELETE PROGRAMS:</source>
        <translation>EXCLUIR PROGRAMAS:</translation>
    </message>
    <message>
        <source>Choose &quot;Delete Programs&quot; in the menu to open the list
of the button&apos;s programs. Click a program in the list
and answer Yes to delete it from the list.</source>
        <translation>Escolha “Excluir programas” no menu para abrir a lista
dos programas do botão. Clique em um programa da lista
e responda Sim para excluí-lo da lista.</translation>
    </message>
    <message>
        <source>BUTTON COLOR:</source>
        <translation>COR DOS BOTÕES:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Button Color All&quot;
and pick a colour for all ten buttons.</source>
        <translation>Em “Propriedades...”, escolha “Cor de todos os botões”
e selecione uma cor para os dez botões.</translation>
    </message>
    <message>
        <source>TABLE COLOR:</source>
        <translation>COR DA BARRA:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Table Color&quot; and pick
the colour of the bar behind the buttons.</source>
        <translation>Em “Propriedades...”, escolha “Cor da barra” e
selecione a cor da barra por trás dos botões.</translation>
    </message>
    <message>
        <source>DEFAULT COLOR:</source>
        <translation>CORES PADRÃO:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Default Color&quot;: the
buttons and the table take the computer&apos;s button-face
colour again.</source>
        <translation>Em “Propriedades...”, escolha “Cores padrão”: os botões
e a barra voltam a ter a cor de botão do computador.</translation>
    </message>
    <message>
        <source>SINGLE BUTTON COLOR:</source>
        <translation>COR DE UM BOTÃO:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Single Button Color&quot;
to colour only the button you right-clicked.</source>
        <translation>Em “Propriedades...”, escolha “Cor deste botão” para
colorir só o botão em que você clicou com o botão
direito.</translation>
    </message>
    <message>
        <source>POSITION:</source>
        <translation>POSIÇÃO:</translation>
    </message>
    <message>
        <source>To move the bar, hold the left mouse button down on
the position icon (three disks) at its left end and
drag the bar where you want it.</source>
        <translation>Para mover a barra, mantenha pressionado o botão
esquerdo do mouse sobre o ícone de posição (três
discos), na extremidade esquerda, e arraste a barra até
onde quiser.</translation>
    </message>
    <message>
        <source>TO CHANGE A LIST POSITION:</source>
        <translation>PARA MUDAR UMA POSIÇÃO NA LISTA:</translation>
    </message>
    <message>
        <source>To put a program at a chosen position, delete that
position with &quot;Delete Programs&quot; and drop the program
on the button again. The list also just shows a
button&apos;s programs: its top line closes it without
deleting anything.</source>
        <translation>Para colocar um programa em uma posição escolhida,
exclua essa posição com “Excluir programas” e solte o
programa no botão de novo. A lista também serve só para
ver os programas de um botão: a primeira linha a fecha
sem excluir nada.</translation>
    </message>
    <message>
        <source>GROUP ICON:</source>
        <translation>ÍCONE DO GRUPO:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Group Icon&quot;, pick the
icon in the picture dialog, then enter the hint (the
program group name) and press OK.</source>
        <translation>Em “Propriedades...”, escolha “Ícone do grupo”,
selecione o ícone na janela de imagens, depois digite a
dica (o nome do grupo de programas) e pressione OK.</translation>
    </message>
    <message>
        <source>DELETE GROUP ICON:</source>
        <translation>EXCLUIR ÍCONE DO GRUPO:</translation>
    </message>
    <message>
        <source>Under &quot;Properties...&quot; choose &quot;Delete Group Icon&quot; and
answer Yes. The button then shows the icon and hint of
the program in position 1, or nothing when position 1
is empty.</source>
        <translation>Em “Propriedades...”, escolha “Excluir ícone do grupo”
e responda Sim. O botão passa a mostrar o ícone e a
dica do programa na posição 1, ou nada, se a posição 1
estiver vazia.</translation>
    </message>
    <message>
        <source>ALWAYS ON TOP:</source>
        <translation>SEMPRE NA FRENTE:</translation>
    </message>
    <message>
        <source>&quot;Always on Top&quot; keeps the bar above all other windows.</source>
        <translation>“Sempre na frente” mantém a barra acima de todas as
outras janelas.</translation>
    </message>
    <message>
        <source>SHOW NORMAL:</source>
        <translation>EXIBIR NORMALMENTE:</translation>
    </message>
    <message>
        <source>&quot;Show Normal&quot; lets other windows cover the bar.</source>
        <translation>“Exibir normalmente” deixa que outras janelas cubram a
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
        <translation>Clique na extremidade direita da barra para ocultá-la
na borda esquerda da tela. Toque com o mouse na borda
visível que fica ali para mostrá-la de novo. O botão do
programa na barra de tarefas também a mostra ou oculta.</translation>
    </message>
    <message>
        <source>EXIT:</source>
        <translation>SAIR:</translation>
    </message>
    <message>
        <source>Click the exit icon (a door) at the right end of the
bar, or choose &quot;Exit&quot; in the menu.</source>
        <translation>Clique no ícone de saída (uma porta) na extremidade
direita da barra ou escolha “Sair” no menu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Site da Varnel</translation>
    </message>
</context>
<context>
    <name>Opener</name>
    <message>
        <source>The desktop&apos;s file library (GIO) cannot be loaded: %1</source>
        <translation>Não foi possível carregar a biblioteca de arquivos da área de trabalho (GIO): %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s file library (GIO) lacks %1</source>
        <translation>Falta %1 na biblioteca de arquivos da área de trabalho (GIO)</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>No application is registered for this kind of file</source>
        <translation>Nenhum aplicativo está registrado para este tipo de arquivo</translation>
    </message>
    <message>
        <source>The desktop entry is not valid, or its program is not installed</source>
        <translation>O arquivo .desktop não é válido ou o programa dele não está instalado</translation>
    </message>
    <message>
        <source>The path is too long</source>
        <translation>O caminho é longo demais</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>The name holds a NUL byte, which no file name can hold</source>
        <translation>O nome contém um byte NUL, que nenhum nome de arquivo pode conter</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir “%1”: %2</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the file system is read-only</source>
        <translation>o sistema de arquivos é somente leitura</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; is gone; it was moved or deleted</source>
        <translation>a pasta “%1” não existe mais; ela foi movida ou excluída</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is saved as UTF-16 text; save it as UTF-8 to use it</source>
        <translation>está salvo como texto UTF-16; salve-o como UTF-8 para usá-lo</translation>
    </message>
    <message>
        <source>it is not an absolute path, as no home folder is known: HOME is not set (or not to an absolute path), and the user&apos;s account names none</source>
        <translation>não é um caminho absoluto, pois nenhuma pasta pessoal é conhecida: HOME não está definido (ou não aponta para um caminho absoluto) e a conta do usuário não indica nenhuma</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>não é um caminho absoluto</translation>
    </message>
    <message>
        <source>it is %1, more than a settings file can be (%2 at most)</source>
        <translation>tem %1, mais do que um arquivo de configuração pode ter (no máximo %2)</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar o arquivo de configuração “%1”: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler o arquivo de configuração “%1”: %2</translation>
    </message>
    <message>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>o valor de %1 em [%2] contém uma quebra de linha</translation>
    </message>
    <message>
        <source>another program holds the settings file; try again later</source>
        <translation>outro programa está usando o arquivo de configuração; tente novamente mais tarde</translation>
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
        <translation>Abrir um programa para adormecer</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>Are you sure you want to Delete the Program from Position %1?</source>
        <translation>Tem certeza de que deseja excluir o programa da posição %1?</translation>
    </message>
    <message>
        <source>Delete Program?</source>
        <translation>Excluir programa?</translation>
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
        <translation>visite o site</translation>
    </message>
</context>
<context>
    <name>SleepWindow</name>
    <message numerus="yes">
        <source>The time must be a whole number of minutes from 0 to %n.</source>
        <translation>
            <numerusform>O tempo deve ser um número inteiro de minutos de 0 a %n.</numerusform>
            <numerusform>O tempo deve ser um número inteiro de minutos de 0 a %n.</numerusform>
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
        <translation>Ajuda do Sleep

1. O Sleep abre o programa selecionado depois do tempo informado.
2. O tempo é em minutos: 60 é uma hora, 120 são duas horas, 180 são três horas.

3. Alguns programas aceitam parâmetros (como uma opção com barra ou hífen, ou um ponto de interrogação); digite os que o programa precisar no campo de parâmetros.

4. Clicar em “Adormecer” tira o Sleep do caminho.

5. Quando o programa acorda (é aberto), o Sleep fecha; se o Sleep for fechado antes disso, o programa não será aberto.

6. Tocar o lado esquerdo da tela faz o Sleep reaparecer.

7. Clicar no lado direito do Sleep o tira do caminho.</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Select a Program to Put to Sleep:</source>
        <translation>Selecione um programa para adormecer:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
    <message>
        <source>Select a Program</source>
        <translation>Selecionar um programa</translation>
    </message>
    <message>
        <source>Enter the Time to sleep:</source>
        <translation>Digite o tempo de sono:</translation>
    </message>
    <message>
        <source>in minutes.</source>
        <translation>em minutos.</translation>
    </message>
    <message>
        <source>Enter the Parameters if any:</source>
        <translation>Parâmetros, se houver:</translation>
    </message>
    <message>
        <source>Put to Sleep</source>
        <translation>Adormecer</translation>
    </message>
    <message>
        <source>Click Here to Put the Program to sleep</source>
        <translation>Clique aqui para adormecer o programa</translation>
    </message>
    <message>
        <source>Varnel Home Page</source>
        <translation>Site da Varnel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Click to Hide</source>
        <translation>Clique para ocultar</translation>
    </message>
    <message>
        <source>You have to select a program to put to sleep.</source>
        <translation>Você precisa selecionar um programa para adormecer.</translation>
    </message>
    <message>
        <source>You have to enter the time you want the program to sleep.</source>
        <translation>Você precisa digitar por quanto tempo o programa deve dormir.</translation>
    </message>
    <message>
        <source>Are you sure you want to Close Sleep?</source>
        <translation>Tem certeza de que deseja fechar o Sleep?</translation>
    </message>
    <message>
        <source>Close Sleep?</source>
        <translation>Fechar o Sleep?</translation>
    </message>
</context>
</TS>
