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

También se aceptan las opciones propias de Qt, como -platform NOMBRE.
</translation>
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
        <source>the match could not be kept in %1</source>
        <extracomment>An error line at quitting. %1 is a file.</extracomment>
        <translation>no se pudo guardar la partida en %1</translation>
    </message>
    <message>
        <source>the kept match could not be read; it was set aside as %1</source>
        <extracomment>An error line at the start. %1 is a file.</extracomment>
        <translation>no se pudo leer la partida guardada; se ha apartado como %1</translation>
    </message>
</context>
<context>
    <name>shell::MatchReview</name>
    <message>
        <source>cannot review %1: it cannot be read</source>
        <extracomment>An error line. %1 is a file that is missing or cannot be opened.</extracomment>
        <translation>no se puede analizar %1: no se puede leer</translation>
    </message>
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
</context>
<context>
    <name>shell::ReviewGraph</name>
    <message>
        <source>Graph of the match</source>
        <extracomment>The review&apos;s graph of the lead move by move, named for a screen reader.</extracomment>
        <translation>Gráfica de la partida</translation>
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
        <source>Left and Right step a move, Home and End go to the ends, a click on the graph goes to a move. T tries a mistake again. Esc or Enter leaves the review.</source>
        <extracomment>The review&apos;s keys, under the texts; the keys named as on the keyboard.</extracomment>
        <translation>Izquierda y Derecha avanzan o retroceden una jugada, Inicio y Fin van a los extremos, un clic en la gráfica va a una jugada. T intenta de nuevo un error. Esc o Intro sale del análisis.</translation>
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
