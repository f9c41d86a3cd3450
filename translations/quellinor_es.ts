<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>shell::Artwork</name>
    <message>
        <source>Abort</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>A style of the table, under the table.</extracomment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Holed</source>
        <extracomment>A style of the table, under the table.</extracomment>
        <translation>Perforado</translation>
    </message>
    <message>
        <source>Mystic</source>
        <extracomment>A style of the table, under the table.</extracomment>
        <translation>Místico</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Above the ball of the side whose turn it is.</extracomment>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Above the two sides&apos; points during a match.</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <extracomment>The pause dialog&apos;s question: give the match up? Every word is drawn in a colour of its own.</extracomment>
        <translation>¿Quieres abandonar?</translation>
    </message>
    <message>
        <source>Scoreless game!</source>
        <extracomment>The result of a two-player match that ended level.</extracomment>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>Winning is %1</source>
        <extracomment>The result of a two-player match. %1 is the winning side, &quot;Green!&quot; or &quot;Red!&quot; as translated, drawn in its colour.</extracomment>
        <translation>¡Ganan las %1</translation>
    </message>
    <message>
        <source>Green!</source>
        <extracomment>The winning side, as &quot;Winning is %1&quot; takes it, with the sentence&apos;s closing mark.</extracomment>
        <translation>verdes!</translation>
    </message>
    <message>
        <source>Red!</source>
        <extracomment>The winning side, as &quot;Winning is %1&quot; takes it, with the sentence&apos;s closing mark.</extracomment>
        <translation>rojas!</translation>
    </message>
    <message>
        <source>You Lost!</source>
        <extracomment>The result of a match lost against the computer.</extracomment>
        <translation>¡Has perdido!</translation>
    </message>
    <message>
        <source>YOU Win !!</source>
        <extracomment>The result of a match won against the computer.</extracomment>
        <translation>¡¡Has ganado!!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Green Stoppage!</source>
        <extracomment>Green cannot move, and red moves on.</extracomment>
        <translation>¡Verdes bloqueadas!</translation>
    </message>
    <message>
        <source>Red Stoppage!</source>
        <extracomment>Red cannot move, and green moves on.</extracomment>
        <translation>¡Rojas bloqueadas!</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Above the match clock.</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>The game-over dialog&apos;s button: look at the match just played again.</extracomment>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>The help screen&apos;s button to its page of every key and feature.</extracomment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The help screen&apos;s button from its page of keys back to its first page.</extracomment>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>shell::BoardArea</name>
    <message>
        <source>Game table</source>
        <translation>Tablero de juego</translation>
    </message>
</context>
<context>
    <name>shell::CellReading</name>
    <message>
        <source>%1, green ball, picked</source>
        <translation>%1, bola verde, seleccionada</translation>
    </message>
    <message>
        <source>%1, green ball</source>
        <translation>%1, bola verde</translation>
    </message>
    <message>
        <source>%1, red ball, picked</source>
        <translation>%1, bola roja, seleccionada</translation>
    </message>
    <message>
        <source>%1, red ball</source>
        <translation>%1, bola roja</translation>
    </message>
    <message>
        <source>%1, hole</source>
        <translation>%1, agujero</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacía</translation>
    </message>
</context>
<context>
    <name>shell::CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]...
A board game for one or two players: green and red balls fight for the table.

  -h, --help          print this help and exit
      --version       print the version and exit
      --window        play in a window instead of full screen (F11 switches)
      --review FILE   open the review of the match recorded in FILE
      --host [PORT]   host a match for a friend on another computer
      --join ADDRESS:PORT --code CODE
                      join the match hosted there, with its join code

Qt&apos;s own options, such as -platform NAME, are accepted as well.
</source>
        <extracomment>The answer to --help. %1 is the program&apos;s name; the options&apos; names stay as they are.</extracomment>
        <translation>Uso: %1 [OPCIÓN]...
Un juego de tablero para uno o dos jugadores: bolas verdes y rojas luchan por el
tablero.

  -h, --help            muestra esta ayuda y termina
      --version         muestra la versión y termina
      --window          juega en ventana, no a pantalla completa (F11 alterna)
      --review ARCHIVO  abre el análisis de la partida registrada en ARCHIVO
      --host [PUERTO]   aloja una partida para un amigo en otro ordenador
      --join DIRECCIÓN:PUERTO --code CÓDIGO
                        se une a la partida alojada allí, con su código

También se aceptan las opciones propias de Qt, como -platform NOMBRE.
</translation>
    </message>
</context>
<context>
    <name>shell::DataFolder</name>
    <message>
        <source>%1 cannot be written: the game keeps its settings and matches in %2, and those in %1 are not seen</source>
        <extracomment>A line at the start. %1 is the folder beside the program, %2 the one in the user&apos;s home folder that the game uses instead.</extracomment>
        <translation>%1 no admite escritura: el juego guarda sus ajustes y partidas en %2, y los de %1 no se leen</translation>
    </message>
</context>
<context>
    <name>shell::DataFolderLock</name>
    <message>
        <source>another Quellinor is playing with the files in %1; this one ends here</source>
        <extracomment>An error line at the start of a second game. %1 is a folder.</extracomment>
        <translation>otro Quellinor ya juega con los archivos de %1; este termina aquí</translation>
    </message>
</context>
<context>
    <name>shell::FileAccess</name>
    <message>
        <source>it is a link, which the game does not follow</source>
        <translation>es un enlace, que el juego no sigue</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>%1 was not read: %2</source>
        <extracomment>An error line. %1 is a file, %2 why it was not read.</extracomment>
        <translation>no se leyó %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>An error line. %1 is a file, %2 why it could not be written.</extracomment>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>shell::GameOverDialog</name>
    <message>
        <source>Game over...</source>
        <translation>Fin de la partida…</translation>
    </message>
    <message>
        <source>Scoreless game!</source>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>Winning is Green!</source>
        <translation>¡Ganan las verdes!</translation>
    </message>
    <message>
        <source>Winning is Red!</source>
        <translation>¡Ganan las rojas!</translation>
    </message>
    <message>
        <source>YOU Win !!</source>
        <translation>¡¡Has ganado!!</translation>
    </message>
    <message>
        <source>You Lost!</source>
        <translation>¡Has perdido!</translation>
    </message>
    <message>
        <source>Congratulation !</source>
        <extracomment>Above the result of a match won against the computer.</extracomment>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Sorry...</source>
        <extracomment>Above the result of a match lost against the computer.</extracomment>
        <translation>Lo siento…</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Look at the match again, each move rated (R)</source>
        <translation>Ver la partida otra vez, cada jugada valorada (R)</translation>
    </message>
</context>
<context>
    <name>shell::HelpKeysPage</name>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Funciones:</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>quit; a match in play is kept for the next start</source>
        <translation>salir; la partida en curso se guarda para la próxima vez</translation>
    </message>
    <message>
        <source>Esc, Enter</source>
        <translation>Esc, Intro</translation>
    </message>
    <message>
        <source>in the pause dialog: play on, or give the match up</source>
        <translation>en la pausa: seguir, o abandonar la partida</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>close the game-over dialog or this screen</source>
        <translation>cerrar el fin de partida o esta pantalla</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>review the match just played, or the latest recorded</source>
        <translation>analizar la partida recién jugada, o la última grabada</translation>
    </message>
    <message>
        <source>S, then C</source>
        <translation>S, luego C</translation>
    </message>
    <message>
        <source>the statistics per opponent; C clears them</source>
        <translation>las estadísticas por rival; C las borra</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>a hint: the move &quot;Hard&quot; would play, framed in blue</source>
        <translation>una pista: la jugada que «Difícil» haría, enmarcada en azul</translation>
    </message>
    <message>
        <source>Ctrl+Z, Backspace</source>
        <translation>Ctrl+Z, Retroceso</translation>
    </message>
    <message>
        <source>take the last move back</source>
        <translation>deshacer la última jugada</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Ctrl+Mayús+Z, Ctrl+Y</translation>
    </message>
    <message>
        <source>play a move taken back again</source>
        <translation>rehacer una jugada deshecha</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>the keyboard cursor on the table</source>
        <translation>el cursor del teclado sobre la mesa</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>on the table: a click on the cursor&apos;s cell</source>
        <translation>sobre la mesa: un clic en la casilla del cursor</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>through the buttons and the panels&apos; controls</source>
        <translation>recorrer los botones y los controles de los paneles</translation>
    </message>
    <message>
        <source>← →, Home, End</source>
        <translation>← →, Inicio, Fin</translation>
    </message>
    <message>
        <source>in a review: a move back or on, the opening, the end</source>
        <translation>en el análisis: una jugada atrás o adelante, el inicio, el final</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>in a review, at a mistake: try the move again</source>
        <translation>en el análisis, en un error: probar la jugada otra vez</translation>
    </message>
    <message>
        <source>N, Shift+N</source>
        <translation>N, Mayús+N</translation>
    </message>
    <message>
        <source>in a review: the next or the previous mistake</source>
        <translation>en el análisis: el error siguiente o el anterior</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>full screen, or an ordinary window</source>
        <translation>pantalla completa, o una ventana normal</translation>
    </message>
    <message>
        <source>→, ←</source>
        <translation>→, ←</translation>
    </message>
    <message>
        <source>on this screen: this page, and the first</source>
        <translation>en esta pantalla: esta página, y la primera</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>one or two players, the computer, the clock, sound</source>
        <translation>uno o dos jugadores, el ordenador, el reloj, el sonido</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>table size and style, colours, marked red balls, cell names</source>
        <translation>tamaño y estilo de la mesa, colores, rojas marcadas, nombres de casillas</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>pause the match: give it up, or play on</source>
        <translation>pausar la partida: abandonarla, o seguir</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>every match is recorded: R reviews it, S counts it</source>
        <translation>cada partida se graba: R la analiza, S la cuenta</translation>
    </message>
</context>
<context>
    <name>shell::HelpScreen</name>
    <message>
        <source>Move your ball with the mouse on the table (in 2*2 environment).
If you move only in 1*1 environment then your ball is copied, if the step is bigger 
then your ball is moved.
When you move to a position next to a ball, the ball&apos;s colour change into your colour.
If you can&apos;t move in 2*2 environment (&quot;Red or Green stopped&quot;) then the another player 
step until this situation is not change or come into being the follow :
If the table is full or &quot;Time Out&quot; (in Clock mode) the game is over and:
Then if your points are more than the another player&apos;s, YOU win!!</source>
        <extracomment>The rules, on eight lines at most; each line is a row of the help screen, which the fit check measures.</extracomment>
        <translation>Mueve una bola con el ratón a una casilla libre, como mucho a dos casillas de distancia.
A una casilla vecina, la bola se duplica; a dos casillas de distancia, salta
hasta allí.
Todas las bolas rivales junto a la casilla de llegada pasan a ser de tu color.
Si no puedes mover («Rojas bloqueadas» o «Verdes bloqueadas»), el otro jugador
sigue moviendo hasta que la situación cambie o suceda lo siguiente:
si el tablero está lleno o se acaba el tiempo (en partidas con reloj), la partida termina:
si entonces tienes más puntos que el otro jugador, ¡¡HAS GANADO TÚ!!</translation>
    </message>
    <message>
        <source>- One player mode (with computer)</source>
        <translation>- Modo de un jugador (contra el ordenador)</translation>
    </message>
    <message>
        <source>- Game with Time (in minutes)</source>
        <translation>- Partidas con tiempo (en minutos)</translation>
    </message>
    <message>
        <source>- Different table styles</source>
        <translation>- Distintos estilos de tablero</translation>
    </message>
    <message>
        <source>- Attractive graphics</source>
        <translation>- Gráficos atractivos</translation>
    </message>
    <message>
        <source>- Forbid animator windows possibility and permissible &quot;Balls in Random-colors&quot; mode</source>
        <translation>- Ventanas animadas desactivables y modo «Bolas en tonos variados»</translation>
    </message>
    <message>
        <source>- The settings stay after quit </source>
        <translation>- Los ajustes se conservan al salir</translation>
    </message>
    <message>
        <source>This is Quellinor, made by its own small team: ideas are welcome from anywhere,
please drop me a line:</source>
        <extracomment>Two lines: the contact address follows the second on its row.</extracomment>
        <translation>Esto es Quellinor, obra de un pequeño equipo: todas las ideas son bienvenidas,
escríbeme:</translation>
    </message>
    <message>
        <source>(To write: Click and exit from the game)</source>
        <extracomment>After the contact address, on its row.</extracomment>
        <translation>(Para escribir: haz clic y sal del juego)</translation>
    </message>
    <message>
        <source>I hope you enjoy my work.</source>
        <translation>Espero que disfrutes de mi trabajo.</translation>
    </message>
    <message>
        <source>Have a good time!!!</source>
        <translation>¡¡¡Que te diviertas!!!</translation>
    </message>
    <message>
        <source>Bye !</source>
        <translation>¡Adiós!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Welcome to Quellinor !</source>
        <translation>¡Bienvenido a Quellinor!</translation>
    </message>
    <message>
        <source>About game:</source>
        <translation>Sobre el juego:</translation>
    </message>
    <message>
        <source>About this version (news):</source>
        <translation>Sobre esta versión (novedades):</translation>
    </message>
    <message>
        <source>About Me (Brevok):</source>
        <extracomment>Brevok is the name the game&apos;s maker goes by.</extracomment>
        <translation>Sobre mí (Brevok):</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Every key and feature (right arrow)</source>
        <translation>Todas las teclas y funciones (flecha derecha)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Back to the first page (left arrow)</source>
        <translation>Volver a la primera página (flecha izquierda)</translation>
    </message>
</context>
<context>
    <name>shell::KeyHints</name>
    <message>
        <source>R</source>
        <extracomment>A key on the start screen&apos;s list of keys, and what it does there.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>shell::MainStage</name>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>shell::MatchFiles</name>
    <message>
        <source>passing over the record %1: line %2: %3</source>
        <extracomment>An error line. %1 is a file, %2 a line number in it, %3 what is wrong there (in English, as the record&apos;s reader tells it).</extracomment>
        <translation>se omite el registro %1: línea %2: %3</translation>
    </message>
    <message>
        <source>passing over the record %1: its result is not told</source>
        <extracomment>An error line. %1 is a file.</extracomment>
        <translation>se omite el registro %1: no indica su resultado</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2; the same match will come back at the next start</source>
        <extracomment>An error line. %1 is a file, %2 why it could not be removed.</extracomment>
        <translation>no se pudo eliminar %1: %2; la misma partida volverá en el próximo inicio</translation>
    </message>
    <message>
        <source>the kept match %1 could not be moved aside (%2); it is not resumed</source>
        <extracomment>An error line at the start. %1 is a file, %2 why it could not be moved.</extracomment>
        <translation>no se pudo apartar la partida guardada %1 (%2); no se reanuda</translation>
    </message>
    <message>
        <source>it is no match the game can play</source>
        <translation>no es una partida que el juego pueda jugar</translation>
    </message>
    <message>
        <source>the kept match could not be read (%2); it was set aside as %1</source>
        <extracomment>An error line at the start. %1 is a file, %2 why it could not be read.</extracomment>
        <translation>no se pudo leer la partida guardada (%2); se apartó como %1</translation>
    </message>
</context>
<context>
    <name>shell::MatchMemory</name>
    <message>
        <source>No match recorded yet: nothing to count.</source>
        <translation>Aún no hay partidas grabadas: nada que contar.</translation>
    </message>
</context>
<context>
    <name>shell::MatchReview</name>
    <message>
        <source>cannot review %1: line %2: %3</source>
        <extracomment>An error line. %1 is a file, %2 a line number in it, %3 what is wrong there.</extracomment>
        <translation>no se puede analizar %1: línea %2: %3</translation>
    </message>
    <message>
        <source>cannot review %1: its headers: %2</source>
        <extracomment>An error line. %1 is a file, %2 what its headers (its lines starting with #) get wrong.</extracomment>
        <translation>no se puede analizar %1: sus cabeceras: %2</translation>
    </message>
    <message>
        <source>cannot review %1: step %2: %3</source>
        <extracomment>An error line. %1 is a file, %2 the number of the move that cannot be played, %3 why.</extracomment>
        <translation>no se puede analizar %1: paso %2: %3</translation>
    </message>
    <message>
        <source>cannot review the match just played: step %1: %2</source>
        <extracomment>An error line. %1 is the number of the move that cannot be played, %2 why.</extracomment>
        <translation>no se puede analizar la partida recién jugada: paso %1: %2</translation>
    </message>
    <message>
        <source>No match recorded yet: nothing to review.</source>
        <translation>Aún no hay partidas grabadas: nada que analizar.</translation>
    </message>
    <message>
        <source>cannot review %1: %2</source>
        <extracomment>An error line. %1 is a file that is missing or cannot be opened, %2 why.</extracomment>
        <translation>no se puede analizar %1: %2</translation>
    </message>
</context>
<context>
    <name>shell::MediaPanel</name>
    <message>
        <source>Multimedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>shell::MoreOptionsPanel</name>
    <message>
        <source> Size of Table </source>
        <translation> Tamaño del tablero </translation>
    </message>
    <message>
        <source>Size of Table</source>
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <source>5*5</source>
        <extracomment>The sizes of the table, under the size bar&apos;s three positions.</extracomment>
        <translation>5×5</translation>
    </message>
    <message>
        <source>6*6</source>
        <translation>6×6</translation>
    </message>
    <message>
        <source>7*7</source>
        <translation>7×7</translation>
    </message>
    <message>
        <source>Style of Table</source>
        <translation>Estilo del tablero</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>A style of the table: the plain one.</extracomment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Holed</source>
        <extracomment>A style of the table: some cells are holes no ball can take.</extracomment>
        <translation>Perforado</translation>
    </message>
    <message>
        <source>Mystic</source>
        <extracomment>A style of the table: now and then a ball vanishes from it.</extracomment>
        <translation>Místico</translation>
    </message>
    <message>
        <source>Varied colours of balls</source>
        <extracomment>Whether every ball takes a shade of its side&apos;s colour of its own.</extracomment>
        <translation>Bolas en tonos variados</translation>
    </message>
    <message>
        <source>Animator windows</source>
        <extracomment>Whether the panels and the help screen slide in and out.</extracomment>
        <translation>Ventanas animadas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Marked red balls</source>
        <extracomment>Whether every red ball carries a ring, for players who cannot tell the two colours apart.</extracomment>
        <translation>Bolas rojas marcadas</translation>
    </message>
    <message>
        <source>Cell names</source>
        <extracomment>Whether the table&apos;s columns (a, b, ...) and rows (1, 2, ...) are named at its edges, as the review and the records name the cells.</extracomment>
        <translation>Nombres de casillas</translation>
    </message>
</context>
<context>
    <name>shell::NetworkPlay</name>
    <message>
        <source>The guest&apos;s link was lost; the match waits for the guest to come back</source>
        <translation>Se perdió la conexión con el invitado; la partida espera a que vuelva</translation>
    </message>
    <message>
        <source>The guest has joined: the match is on</source>
        <translation>El invitado se ha unido: la partida empieza</translation>
    </message>
    <message>
        <source>Too many wrong join codes: nobody else can join this match</source>
        <translation>Demasiados códigos erróneos: nadie más puede unirse a esta partida</translation>
    </message>
    <message>
        <source>The link to the host was lost; trying to reach it again</source>
        <translation>Se perdió la conexión con el anfitrión; se intenta de nuevo</translation>
    </message>
    <message>
        <source>Joined: the match is on</source>
        <translation>Unido: la partida empieza</translation>
    </message>
    <message>
        <source>The other player sent a move the rules do not allow here: it was refused</source>
        <translation>El otro jugador envió una jugada que las reglas no permiten aquí: se rechazó</translation>
    </message>
    <message>
        <source>The host refused the join code</source>
        <translation>El anfitrión rechazó el código</translation>
    </message>
    <message>
        <source>The host did not let this game join</source>
        <translation>El anfitrión no dejó unirse a este juego</translation>
    </message>
    <message>
        <source>The two tables differ: the guest&apos;s table is set again from the host&apos;s</source>
        <translation>Los dos tableros difieren: el del invitado se rehace según el del anfitrión</translation>
    </message>
    <message>
        <source>The other player gave the match up</source>
        <translation>El otro jugador abandonó la partida</translation>
    </message>
    <message>
        <source>A friend is waiting to join: the match on this table comes first</source>
        <translation>Un amigo espera para unirse: primero va la partida de este tablero</translation>
    </message>
    <message>
        <source>A match is on this table: joining waits until it is over</source>
        <translation>Hay una partida en este tablero: la unión espera a que termine</translation>
    </message>
</context>
<context>
    <name>shell::MoveReading</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of the cells a move turned, as b2 and c3</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the cells a move turned</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Green copies %1 to %2</source>
        <translation>Verde copia %1 a %2</translation>
    </message>
    <message>
        <source>Green jumps from %1 to %2</source>
        <translation>Verde salta de %1 a %2</translation>
    </message>
    <message>
        <source>Red copies %1 to %2</source>
        <translation>Rojo copia %1 a %2</translation>
    </message>
    <message>
        <source>Red jumps from %1 to %2</source>
        <translation>Rojo salta de %1 a %2</translation>
    </message>
    <message>
        <source>, turns %1</source>
        <comment>after the move, the balls it turned</comment>
        <translation>, voltea %1</translation>
    </message>
    <message>
        <source>; %1 to %2</source>
        <comment>the points after a move, green&apos;s, then red&apos;s</comment>
        <translation>; %1 a %2</translation>
    </message>
</context>
<context>
    <name>shell::OptionsPanel</name>
    <message>
        <source> Human Players </source>
        <translation> Jugadores humanos </translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>One human player, against the computer.</extracomment>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <extracomment>Two human players, sharing the mouse.</extracomment>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Difficulty of Computer</source>
        <translation>Nivel del ordenador</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source> Time (min)</source>
        <extracomment>The time limit of a match, in minutes.</extracomment>
        <translation> Tiempo (min)</translation>
    </message>
    <message>
        <source>Time (min)</source>
        <translation>Tiempo (minutos)</translation>
    </message>
    <message>
        <source>Not</source>
        <extracomment>Under the time bar&apos;s first position: no time limit. Very short.</extracomment>
        <translation>Sin</translation>
    </message>
    <message>
        <source> Multimedia </source>
        <translation> Multimedia </translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the panel of more options.</extracomment>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>shell::PauseDialog</name>
    <message>
        <source>Game paused..</source>
        <translation>Partida en pausa…</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Yes, give the match up.</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>No, play on.</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>The match you left was kept. No plays it on, Yes gives it up.</source>
        <extracomment>Over the pause dialog at the start, when the match left at the last quit came back; the question below it reads &quot;Do you want to quit?&quot;.</extracomment>
        <translation>La partida que dejaste se guardó. No la continúa, Sí la abandona.</translation>
    </message>
</context>
<context>
    <name>shell::Program</name>
    <message>
        <source>no display to open the game window on (is DISPLAY set?)</source>
        <translation>no hay ninguna pantalla donde abrir la ventana del juego (¿está definida DISPLAY?)</translation>
    </message>
    <message>
        <source>the review does not open: a match kept at the last quit is on the table</source>
        <extracomment>An error line when --review FILE is given while the match kept at the last quit has come back onto the table.</extracomment>
        <translation>el análisis no se abre: hay en el tablero una partida guardada al salir la última vez</translation>
    </message>
    <message>
        <source>no network match: a match kept at the last quit is on the table</source>
        <extracomment>An error line of --host or --join while the match kept at the last quit is on the table.</extracomment>
        <translation>no hay partida en red: hay en el tablero una partida guardada al salir la última vez</translation>
    </message>
    <message>
        <source>Hosting on port %1, join code %2</source>
        <extracomment>The line --host prints; %1 is the port, %2 the join code.</extracomment>
        <translation>Alojando en el puerto %1, código %2</translation>
    </message>
    <message>
        <source>cannot host on port %1: it is in use or not open to this user</source>
        <extracomment>An error line of --host. %1 is the port.</extracomment>
        <translation>no se puede alojar en el puerto %1: está ocupado o cerrado a este usuario</translation>
    </message>
</context>
<context>
    <name>shell::ReviewGraph</name>
    <message>
        <source>Graph of the match</source>
        <extracomment>The review&apos;s graph of the lead move by move, named for a screen reader.</extracomment>
        <translation>Gráfica de la partida</translation>
    </message>
    <message>
        <source>Turning point</source>
        <extracomment>The graph&apos;s legend: beside a flag, the sign of the turning point.</extracomment>
        <translation>Punto de inflexión</translation>
    </message>
    <message>
        <source>Move shown</source>
        <extracomment>The graph&apos;s legend: beside a yellow line, the sign of the move shown.</extracomment>
        <translation>Jugada mostrada</translation>
    </message>
</context>
<context>
    <name>shell::ReviewMoveList</name>
    <message>
        <source>Moves of the match</source>
        <extracomment>The review&apos;s list of the match&apos;s moves, named for a screen reader.</extracomment>
        <translation>Jugadas de la partida</translation>
    </message>
</context>
<context>
    <name>shell::ReviewScreen</name>
    <message>
        <source>Review</source>
        <extracomment>The review screen&apos;s title.</extracomment>
        <translation>Análisis de la partida</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The heads of the summary&apos;s columns: each side&apos;s numbers.</extracomment>
        <translation>Verdes</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojas</translation>
    </message>
    <message>
        <source>Average loss in balls</source>
        <extracomment>The summary&apos;s first row: how many balls a side&apos;s moves lost on average against the best moves.</extracomment>
        <translation>Pérdida media en bolas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The labels of a move&apos;s rating, as the summary&apos;s rows name them.</extracomment>
        <translation>Mejor jugada</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Imprecisión</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Blunder</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>The opening: no move was played.</source>
        <extracomment>The review at the table before the first move.</extracomment>
        <translation>La posición inicial: no se jugó ninguna jugada.</translation>
    </message>
    <message>
        <source>The opening: one move follows.</source>
        <translation>La posición inicial: sigue una jugada.</translation>
    </message>
    <message>
        <source>The opening: %1 moves follow.</source>
        <extracomment>%1 is the number of moves, two or more.</extracomment>
        <translation>La posición inicial: siguen %1 jugadas.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, the best move.</source>
        <extracomment>The move shown and its rating. %1 is its number, %2 the match&apos;s moves, %3 the move as &quot;c4-e6&quot; (from, to).</extracomment>
        <translation>Jugada %1 de %2: verdes %3, la mejor jugada.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, a good move: %4 balls lost.</source>
        <extracomment>%4 is the balls the move lost against the best one, to a tenth: &quot;2.5&quot;.</extracomment>
        <translation>Jugada %1 de %2: verdes %3, una buena jugada: %4 bolas perdidas.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, an inaccuracy: %4 balls lost.</source>
        <translation>Jugada %1 de %2: verdes %3, una imprecisión: %4 bolas perdidas.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, a mistake: %4 balls lost.</source>
        <translation>Jugada %1 de %2: verdes %3, un error: %4 bolas perdidas.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, a blunder: %4 balls lost.</source>
        <translation>Jugada %1 de %2: verdes %3, un error grave: %4 bolas perdidas.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, the best move.</source>
        <translation>Jugada %1 de %2: rojas %3, la mejor jugada.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, a good move: %4 balls lost.</source>
        <translation>Jugada %1 de %2: rojas %3, una buena jugada: %4 bolas perdidas.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, an inaccuracy: %4 balls lost.</source>
        <translation>Jugada %1 de %2: rojas %3, una imprecisión: %4 bolas perdidas.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, a mistake: %4 balls lost.</source>
        <translation>Jugada %1 de %2: rojas %3, un error: %4 bolas perdidas.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, a blunder: %4 balls lost.</source>
        <translation>Jugada %1 de %2: rojas %3, un error grave: %4 bolas perdidas.</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, not rated yet.</source>
        <extracomment>The move shown while the analysis has not come to it yet.</extracomment>
        <translation>Jugada %1 de %2: verdes %3, aún sin valorar.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, not rated yet.</source>
        <translation>Jugada %1 de %2: rojas %3, aún sin valorar.</translation>
    </message>
    <message>
        <source>Better: %1.</source>
        <extracomment>After the move&apos;s rating: the move that would have been better, as &quot;d3-d4&quot;.</extracomment>
        <translation>Mejor: %1.</translation>
    </message>
    <message>
        <source>The turning point shows once every move is rated: %1 of %2 so far.</source>
        <extracomment>While the analysis runs. %1 is the moves rated so far, %2 all the match&apos;s moves.</extracomment>
        <translation>El punto de inflexión se verá cuando todas las jugadas estén valoradas: %1 de %2 por ahora.</translation>
    </message>
    <message>
        <source>No move was played: there is nothing to rate.</source>
        <translation>No se jugó ninguna jugada: no hay nada que valorar.</translation>
    </message>
    <message>
        <source>The match was drawn: no side kept a lead to the end.</source>
        <translation>La partida terminó en empate: ningún bando mantuvo la ventaja hasta el final.</translation>
    </message>
    <message>
        <source>No move turned the match for good.</source>
        <translation>Ninguna jugada cambió el rumbo de la partida para siempre.</translation>
    </message>
    <message>
        <source>The turning point: move %1, green&apos;s %2; from then on green led.</source>
        <extracomment>The move after which one side led to the end. %1 is its number, %2 the move as &quot;c4-e6&quot;.</extracomment>
        <translation>El punto de inflexión: jugada %1, %2 de las verdes; desde entonces fueron por delante las verdes.</translation>
    </message>
    <message>
        <source>The turning point: move %1, green&apos;s %2; from then on red led.</source>
        <translation>El punto de inflexión: jugada %1, %2 de las verdes; desde entonces fueron por delante las rojas.</translation>
    </message>
    <message>
        <source>The turning point: move %1, red&apos;s %2; from then on green led.</source>
        <translation>El punto de inflexión: jugada %1, %2 de las rojas; desde entonces fueron por delante las verdes.</translation>
    </message>
    <message>
        <source>The turning point: move %1, red&apos;s %2; from then on red led.</source>
        <translation>El punto de inflexión: jugada %1, %2 de las rojas; desde entonces fueron por delante las rojas.</translation>
    </message>
    <message>
        <source>Press T to try this move again.</source>
        <extracomment>Under a mistake or a blunder: T lets the player play that move again.</extracomment>
        <translation>Pulsa T para intentar de nuevo esta jugada.</translation>
    </message>
    <message>
        <source>Try again: pick a green ball, then an empty cell within its reach.</source>
        <translation>Nuevo intento: elige una bola verde y luego una casilla libre a su alcance.</translation>
    </message>
    <message>
        <source>Try again: pick a red ball, then an empty cell within its reach.</source>
        <translation>Nuevo intento: elige una bola roja y luego una casilla libre a su alcance.</translation>
    </message>
    <message>
        <source>Your try %1 is being judged.</source>
        <extracomment>%1 is the move the player tried, as &quot;c4-e6&quot;; the analysis is rating it.</extracomment>
        <translation>Se está valorando tu intento %1.</translation>
    </message>
    <message>
        <source>Your try %1 is as good as the best: well found.</source>
        <translation>Tu intento %1 es tan bueno como la mejor jugada: bien visto.</translation>
    </message>
    <message>
        <source>Your try %1 is not as good: %2 balls lost. Try once more.</source>
        <extracomment>%1 is the move tried, %2 the balls it loses against the best move: &quot;2.5&quot;.</extracomment>
        <translation>Tu intento %1 no es tan bueno: %2 bolas perdidas. Prueba otra vez.</translation>
    </message>
    <message>
        <source>Your try %1 is not as good either: %2 balls lost. The best move, %3, is framed in blue.</source>
        <extracomment>After the second try: %3 is the best move, now framed on the table.</extracomment>
        <translation>Tu intento %1 tampoco es tan bueno: %2 bolas perdidas. La mejor jugada, %3, está enmarcada en azul.</translation>
    </message>
    <message>
        <source>Green ahead by %1</source>
        <extracomment>The graph&apos;s top and bottom edges: a side&apos;s lead there, %1 a number of balls.</extracomment>
        <translation>Verdes por delante por %1</translation>
    </message>
    <message>
        <source>Red ahead by %1</source>
        <translation>Rojas por delante por %1</translation>
    </message>
    <message>
        <source>Green (human) against red (human)</source>
        <extracomment>The review&apos;s header: who played. Green is always a human at the table.</extracomment>
        <translation>Verdes (humano) contra rojas (humano)</translation>
    </message>
    <message>
        <source>Green (human) against red (&quot;Easy&quot;)</source>
        <extracomment>Red was the computer at one of its strengths, named as the Options panel names them.</extracomment>
        <translation>Verdes (humano) contra rojas («Fácil»)</translation>
    </message>
    <message>
        <source>Green (human) against red (&quot;Normal&quot;)</source>
        <translation>Verdes (humano) contra rojas («Normal»)</translation>
    </message>
    <message>
        <source>Green (human) against red (&quot;Hard&quot;)</source>
        <translation>Verdes (humano) contra rojas («Difícil»)</translation>
    </message>
    <message>
        <source>Green won, %1 balls to %2</source>
        <extracomment>The review&apos;s header: how the match ended. %1 is green&apos;s balls at the end, %2 red&apos;s.</extracomment>
        <translation>Ganaron las verdes, %1 bolas a %2</translation>
    </message>
    <message>
        <source>Red won, %2 balls to %1</source>
        <translation>Ganaron las rojas, %2 bolas a %1</translation>
    </message>
    <message>
        <source>Drawn, %1 balls each</source>
        <translation>Empate, %1 bolas cada bando</translation>
    </message>
    <message>
        <source>Abandoned at %1 green balls to %2 red</source>
        <extracomment>Left with Yes on the pause dialog, at %1 green balls and %2 red ones.</extracomment>
        <translation>Abandonada con %1 bolas verdes y %2 rojas</translation>
    </message>
    <message>
        <source>%1 green balls to %2 red at the end</source>
        <extracomment>The review&apos;s header when the record does not say how the match ended.</extracomment>
        <translation>Al final, %1 bolas verdes y %2 rojas</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>The side that played a move, in the review&apos;s list of moves.</extracomment>
        <translation>verdes</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojas</translation>
    </message>
    <message>
        <source>Move %1 of %2: green %3, a blunder: it gave the match away.</source>
        <extracomment>A move that threw away a result the search had proved: a won match no longer won, or an open one lost. Said so, not in balls.</extracomment>
        <translation>Jugada %1 de %2: verdes %3, un error grave: regaló la partida.</translation>
    </message>
    <message>
        <source>Move %1 of %2: red %3, a blunder: it gave the match away.</source>
        <translation>Jugada %1 de %2: rojas %3, un error grave: regaló la partida.</translation>
    </message>
    <message>
        <source>The match was abandoned: no move decided it.</source>
        <extracomment>A match left with Yes on the pause dialog has no result to have turned.</extracomment>
        <translation>La partida se abandonó: ninguna jugada la decidió.</translation>
    </message>
    <message>
        <source>Step to a move: at a mistake of yours, T lets you try it again.</source>
        <extracomment>What T does at a move that is not a mistake of the player&apos;s own.</extracomment>
        <translation>Ve a una jugada: en un error tuyo, T te deja intentarla de nuevo.</translation>
    </message>
    <message>
        <source>T waits for this move&apos;s rating.</source>
        <translation>T espera la valoración de esta jugada.</translation>
    </message>
    <message>
        <source>The computer&apos;s move: T tries only your own mistakes again.</source>
        <translation>Una jugada del ordenador: T solo repite tus propios errores.</translation>
    </message>
    <message>
        <source>The best move: there is nothing to try again.</source>
        <translation>La mejor jugada: no hay nada que repetir.</translation>
    </message>
    <message>
        <source>Close to the best: T is kept for mistakes and blunders.</source>
        <translation>Cerca de la mejor: T queda para los errores y los errores graves.</translation>
    </message>
    <message>
        <source>Your try %1 is not as good: it gives the match away. Try once more.</source>
        <extracomment>%1 is the move tried: it throws away a result the best move kept.</extracomment>
        <translation>Tu intento %1 no es tan bueno: regala la partida. Prueba otra vez.</translation>
    </message>
    <message>
        <source>Your try %1 gives the match away too. The best move, %2, is framed in blue.</source>
        <extracomment>After the second try: %2 is the best move, now framed on the table.</extracomment>
        <translation>Tu intento %1 también regala la partida. La mejor jugada, %2, está enmarcada en azul.</translation>
    </message>
    <message>
        <source>Left and Right step a move, N and Shift+N go to the next and the previous mistake, Home and End to the ends; a click on the list or the graph goes to a move. T tries a mistake of yours again. Esc or Enter leaves the review.</source>
        <extracomment>The review&apos;s keys, under the texts; the keys named as on the keyboard.</extracomment>
        <translation>Izquierda y Derecha avanzan una jugada, N y Mayús+N van al error siguiente y al anterior, Inicio y Fin a los extremos; un clic en la lista o en el gráfico va a una jugada. T repite uno de tus errores. Esc o Intro sale del análisis.</translation>
    </message>
</context>
<context>
    <name>shell::ReviewTable</name>
    <message>
        <source>Review table</source>
        <extracomment>The table the review shows, named for a screen reader.</extracomment>
        <translation>Tablero del análisis</translation>
    </message>
</context>
<context>
    <name>shell::StatisticsScreen</name>
    <message>
        <source>Matches</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonos</translation>
    </message>
    <message>
        <source>Best
margin</source>
        <extracomment>The widest lead a won match ended with, in balls. Two lines at most.</extracomment>
        <translation>Mejor
ventaja</translation>
    </message>
    <message>
        <source>Longest
run</source>
        <extracomment>The most matches won one after another. Two lines at most.</extracomment>
        <translation>Mejor
racha</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Clear the statistics? The records are moved aside, not deleted.</source>
        <translation>¿Borrar las estadísticas? Las partidas guardadas se apartan, no se eliminan.</translation>
    </message>
</context>
<context>
    <name>shell::StatusPanel</name>
    <message>
        <source>no limit</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>Next: green</source>
        <translation>Turno de las verdes</translation>
    </message>
    <message>
        <source>Next: red</source>
        <translation>Turno de las rojas</translation>
    </message>
    <message>
        <source>Green stoppage!</source>
        <translation>¡Verdes bloqueadas!</translation>
    </message>
    <message>
        <source>Red stoppage!</source>
        <translation>¡Rojas bloqueadas!</translation>
    </message>
    <message>
        <source>Green points: %1</source>
        <translation>Puntos de las verdes: %1</translation>
    </message>
    <message>
        <source>Red points: %1</source>
        <translation>Puntos de las rojas: %1</translation>
    </message>
    <message>
        <source>Minutes left: %1</source>
        <translation>Minutos restantes: %1</translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <translation>Segundos restantes: %1</translation>
    </message>
</context>
</TS>
