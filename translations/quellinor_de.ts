<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>shell::Artwork</name>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>A style of the table, under the table.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holed</source>
        <extracomment>A style of the table, under the table.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mystic</source>
        <extracomment>A style of the table, under the table.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Above the ball of the side whose turn it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Above the two sides&apos; points during a match.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to quit?</source>
        <extracomment>The pause dialog&apos;s question: give the match up? Every word is drawn in a colour of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoreless game!</source>
        <extracomment>The result of a two-player match that ended level.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning is %1</source>
        <extracomment>The result of a two-player match. %1 is the winning side, &quot;Green!&quot; or &quot;Red!&quot; as translated, drawn in its colour.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green!</source>
        <extracomment>The winning side, as &quot;Winning is %1&quot; takes it, with the sentence&apos;s closing mark.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red!</source>
        <extracomment>The winning side, as &quot;Winning is %1&quot; takes it, with the sentence&apos;s closing mark.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Lost!</source>
        <extracomment>The result of a match lost against the computer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU Win !!</source>
        <extracomment>The result of a match won against the computer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Stoppage!</source>
        <extracomment>Green cannot move, and red moves on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Stoppage!</source>
        <extracomment>Red cannot move, and green moves on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Above the match clock.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::BoardArea</name>
    <message>
        <source>Game table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::CellReading</name>
    <message>
        <source>%1, green ball, picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, green ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, red ball, picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, red ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::CommandLine</name>
    <message>
        <source>Usage: %1 [OPTION]...
A board game for one or two players: green and red balls fight for the table.

  -h, --help     print this help and exit
      --version  print the version and exit
      --window   play in a window instead of full screen (F11 switches)

Qt&apos;s own options, such as -platform NAME, are accepted as well.
</source>
        <extracomment>The answer to --help. %1 is the program&apos;s name; the options&apos; names stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::GameOverDialog</name>
    <message>
        <source>Game over...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoreless game!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning is Green!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning is Red!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU Win !!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Lost!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulation !</source>
        <extracomment>Above the result of a match won against the computer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry...</source>
        <extracomment>Above the result of a match lost against the computer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- One player mode (with computer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Game with Time (in minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Different table styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Attractive graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Forbid animator windows possibility and permissible &quot;Balls in Random-colors&quot; mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- The settings stay after quit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is Quellinor, made by its own small team: ideas are welcome from anywhere,
please drop me a line:</source>
        <extracomment>Two lines: the contact address follows the second on its row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(To write: Click and exit from the game)</source>
        <extracomment>After the contact address, on its row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I hope you enjoy my work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have a good time!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bye !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Quellinor !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this version (news):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Me (Brevok):</source>
        <extracomment>Brevok is the name the game&apos;s maker goes by.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::MainStage</name>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::MatchFiles</name>
    <message>
        <source>passing over the record %1: line %2: %3</source>
        <extracomment>An error line. %1 is a file, %2 a line number in it, %3 what is wrong there (in English, as the record&apos;s reader tells it).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passing over the record %1: its result is not told</source>
        <extracomment>An error line. %1 is a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the match could not be kept in %1</source>
        <extracomment>An error line at quitting. %1 is a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the kept match could not be read; it was set aside as %1</source>
        <extracomment>An error line at the start. %1 is a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::MediaPanel</name>
    <message>
        <source>Multimedia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::MoreOptionsPanel</name>
    <message>
        <source> Size of Table </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5*5</source>
        <extracomment>The sizes of the table, under the size bar&apos;s three positions.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6*6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7*7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style of Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>A style of the table: the plain one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holed</source>
        <extracomment>A style of the table: some cells are holes no ball can take.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mystic</source>
        <extracomment>A style of the table: now and then a ball vanishes from it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varied colours of balls</source>
        <extracomment>Whether every ball takes a shade of its side&apos;s colour of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animator windows</source>
        <extracomment>Whether the panels and the help screen slide in and out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::OptionsPanel</name>
    <message>
        <source> Human Players </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <extracomment>One human player, against the computer.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <extracomment>Two human players, sharing the mouse.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty of Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Time (min)</source>
        <extracomment>The time limit of a match, in minutes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not</source>
        <extracomment>Under the time bar&apos;s first position: no time limit. Very short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Multimedia </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the panel of more options.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::PauseDialog</name>
    <message>
        <source>Game paused..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Yes, give the match up.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>No, play on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::Program</name>
    <message>
        <source>no display to open the game window on (is DISPLAY set?)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::StatisticsScreen</name>
    <message>
        <source>Matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best
margin</source>
        <extracomment>The widest lead a won match ended with, in balls. Two lines at most.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest
run</source>
        <extracomment>The most matches won one after another. Two lines at most.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the statistics? The records are moved aside, not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::StatusPanel</name>
    <message>
        <source>no limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green stoppage!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red stoppage!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green points: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red points: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes left: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds left: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
