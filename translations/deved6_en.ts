<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>deved::CelebrationWindow</name>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Felicidades: una línea tiene los seis números del sorteo</source>
        <translation>Congratulations: a line holds all six numbers of the draw</translation>
    </message>
</context>
<context>
    <name>deved::CheckCommand</name>
    <message>
        <source>no existe el perfil «%1»: falta el archivo «%2»</source>
        <translation>there is no profile &quot;%1&quot;: the file &quot;%2&quot; is missing</translation>
    </message>
    <message>
        <source>no se puede leer el perfil «%1»: «%2» no es un archivo</source>
        <translation>cannot read the profile &quot;%1&quot;: &quot;%2&quot; is not a file</translation>
    </message>
    <message>
        <source>--draw «%1»: el sorteo tiene más de siete números</source>
        <translation>--draw &quot;%1&quot;: the draw has more than seven numbers</translation>
    </message>
    <message>
        <source>--draw «%1»: faltan los seis números y el complementario</source>
        <translation>--draw &quot;%1&quot;: the six numbers and the bonus are missing</translation>
    </message>
    <message>
        <source>el perfil «%1» no tiene sorteo guardado; indíquelo con --draw</source>
        <translation>the profile &quot;%1&quot; has no saved draw; give one with --draw</translation>
    </message>
    <message>
        <source>--draw «%1»: %2</source>
        <translation>--draw &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>sorteo guardado en el perfil «%1»: %2</source>
        <translation>draw saved in the profile &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no se puede leer el perfil «%1»: no se pudo abrir «%2»: %3</source>
        <translation>cannot read the profile &quot;%1&quot;: could not open &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>deved::CheckReport</name>
    <message>
        <source>Perfil %1: %2</source>
        <translation>Profile %1: %2</translation>
    </message>
    <message>
        <source>Sorteo: %1, complementario %2 (de --draw)</source>
        <translation>Draw: %1, bonus %2 (from --draw)</translation>
    </message>
    <message>
        <source>Sorteo: %1, complementario %2 (guardado en el perfil)</source>
        <translation>Draw: %1, bonus %2 (saved in the profile)</translation>
    </message>
    <message>
        <source>TEKI</source>
        <translation>TEKI</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Aciertos</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>Complementario</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Premio</source>
        <translation>Prize</translation>
    </message>
    <message>
        <source>sí</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>problema: %1</source>
        <translation>problem: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
</context>
<context>
    <name>deved::CommandLine</name>
    <message>
        <source>Comprueba los boletos guardados sin abrir ninguna ventana ni necesitar pantalla.</source>
        <translation>Checks the saved tickets without opening any window or needing a display.</translation>
    </message>
    <message>
        <source>El perfil que se comprueba; por omisión «ZE6».</source>
        <translation>The profile to check; &quot;ZE6&quot; if not given.</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>El boleto guardado que se comprueba, de 1 a 5 (TEKI 1 a TEKI 5). Sin --slot ni --all, el 1: el que la ventana carga al empezar.</source>
        <translation>The saved ticket to check, 1 to 5 (TEKI 1 to TEKI 5). Without --slot or --all, 1: the one the window loads when it starts.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Comprueba los cinco boletos guardados.</source>
        <translation>Checks all five saved tickets.</translation>
    </message>
    <message>
        <source>El sorteo contra el que se comprueba: los seis números y el complementario, separados por espacios, como &quot;01 05 12 23 34 41 07&quot;. Por omisión, el sorteo guardado en el perfil.</source>
        <translation>The draw to check against: the six numbers and the bonus, separated by spaces, as in &quot;01 05 12 23 34 41 07&quot;. If not given, the draw saved in the profile.</translation>
    </message>
    <message>
        <source>SORTEO</source>
        <translation>DRAW</translation>
    </message>
    <message>
        <source>La carpeta de los perfiles; por omisión la del programa, ahora «%1».</source>
        <translation>The folder of the profiles; if not given, the program&apos;s, now &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>CARPETA</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Escribe el resultado como un documento JSON, igual en todos los idiomas.</source>
        <translation>Writes the result as a JSON document, the same in every language.</translation>
    </message>
    <message>
        <source>El idioma de los textos, para la ventana y para esta orden: «en», inglés. Sin --lang, o con «es», español.</source>
        <translation>The language of the texts, for the window and for this command: &quot;en&quot;, English. Without --lang, or with &quot;es&quot;, Spanish.</translation>
    </message>
    <message>
        <source>IDIOMA</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>Muestra esta ayuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Muestra la versión del programa.</source>
        <translation>Shows the program&apos;s version.</translation>
    </message>
    <message>
        <source>opción desconocida «%1%2»; vea «%3 --help»</source>
        <translation>unknown option &quot;%1%2&quot;; see &quot;%3 --help&quot;</translation>
    </message>
    <message>
        <source>argumento de más «%1»; vea «%2 --help»</source>
        <translation>extra argument &quot;%1&quot;; see &quot;%2 --help&quot;</translation>
    </message>
    <message>
        <source>las opciones --profile, --slot, --all, --draw, --profile-dir y --json solo valen con --check</source>
        <translation>the options --profile, --slot, --all, --draw, --profile-dir and --json only work with --check</translation>
    </message>
    <message>
        <source>--slot y --all no van juntas: elija una</source>
        <translation>--slot and --all do not go together: choose one</translation>
    </message>
    <message>
        <source>--slot «%1»: el boleto guardado es un número de 1 a 5</source>
        <translation>--slot &quot;%1&quot;: the saved ticket is a number from 1 to 5</translation>
    </message>
    <message>
        <source>DEVED 6 comprueba boletos de seis números de 1 a 43 y el complementario.
Sin opciones abre su ventana. Con --check escribe sin ventana, por cada línea de los
boletos guardados de un perfil, los números, los aciertos, si tiene el complementario
y el premio, y el total.

Estado de salida: 0 si la comprobación se hizo; 1 si la ventana no se puede abrir
porque no hay pantalla; 2 si la orden no vale: una opción desconocida, un nombre de
perfil no admitido, un perfil que no existe o no se puede leer, o un sorteo que no
son seis números distintos de 1 a 43 y un complementario distinto de ellos; 74 si la
salida no se pudo escribir entera (disco lleno, salida cerrada, límite de tamaño).

La ventana admite además las opciones propias de Qt (-platform, -style, ...).</source>
        <translation>DEVED 6 checks tickets of six numbers from 1 to 43 and the bonus number.
Without options it opens its window. With --check it writes, without a window, for
each line of a profile&apos;s saved tickets the numbers, the hits, whether it holds the
bonus and the prize, and the total.

Exit status: 0 if the check was made; 1 if the window cannot open because there is
no display; 2 if the command is not valid: an unknown option, a refused profile
name, a profile that does not exist or cannot be read, or a draw that is not six
different numbers from 1 to 43 and a bonus that is none of them; 74 if the output
could not be written whole (a full disk, a closed output, a size limit).

The window also takes Qt&apos;s own options (-platform, -style, ...).</translation>
    </message>
</context>
<context>
    <name>deved::CommandOutput</name>
    <message>
        <source>la salida estándar está cerrada</source>
        <translation>the standard output is closed</translation>
    </message>
    <message>
        <source>no se pudo escribir la salida: %1</source>
        <translation>could not write the output: %1</translation>
    </message>
</context>
<context>
    <name>deved::DrawPanel</name>
    <message>
        <source>Sorteo, número %1</source>
        <translation>Draw, number %1</translation>
    </message>
    <message>
        <source>Número complementario</source>
        <translation>Bonus number</translation>
    </message>
    <message>
        <source>Números del sorteo acertados</source>
        <translation>Draw numbers hit</translation>
    </message>
    <message>
        <source>Número complementario: no se comprueba</source>
        <translation>Bonus number: not checked</translation>
    </message>
    <message>
        <source>Sorteo, número %1: acertado</source>
        <translation>Draw, number %1: hit</translation>
    </message>
    <message>
        <source>Sorteo, número %1: no acertado</source>
        <translation>Draw, number %1: not hit</translation>
    </message>
</context>
<context>
    <name>deved::DrawSheetWindow</name>
    <message>
        <source>Complementario</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Número complementario</source>
        <translation>Bonus number</translation>
    </message>
</context>
<context>
    <name>deved::EntryCheck</name>
    <message>
        <source>%1 no es un número de 1 a 43</source>
        <translation>%1 is not a number from 1 to 43</translation>
    </message>
    <message>
        <source>el %1 está dos veces en la línea %2</source>
        <translation>%1 appears twice in line %2</translation>
    </message>
    <message>
        <source>el %1 está %2 veces en la línea %3</source>
        <translation>%1 appears %2 times in line %3</translation>
    </message>
    <message>
        <source>el %1 está dos veces en el sorteo</source>
        <translation>%1 appears twice in the draw</translation>
    </message>
    <message>
        <source>el %1 está %2 veces en el sorteo</source>
        <translation>%1 appears %2 times in the draw</translation>
    </message>
    <message>
        <source>el complementario no puede ser uno de los seis números</source>
        <translation>the bonus cannot be one of the six numbers</translation>
    </message>
    <message>
        <source>sorteo incompleto: falta el complementario</source>
        <translation>incomplete draw: the bonus is missing</translation>
    </message>
    <message>
        <source>sorteo incompleto: falta 1 número</source>
        <translation>incomplete draw: 1 number is missing</translation>
    </message>
    <message>
        <source>sorteo incompleto: faltan %1 números</source>
        <translation>incomplete draw: %1 numbers are missing</translation>
    </message>
    <message>
        <source>Sorteo incompleto</source>
        <translation>Incomplete draw</translation>
    </message>
    <message>
        <source>1 problema en el boleto</source>
        <translation>1 problem in the ticket</translation>
    </message>
    <message>
        <source>1 problema en el sorteo</source>
        <translation>1 problem in the draw</translation>
    </message>
    <message>
        <source>%1 problemas en el boleto y el sorteo</source>
        <translation>%1 problems in the ticket and the draw</translation>
    </message>
    <message>
        <source>%1 problemas en el boleto</source>
        <translation>%1 problems in the ticket</translation>
    </message>
    <message>
        <source>%1 problemas en el sorteo</source>
        <translation>%1 problems in the draw</translation>
    </message>
</context>
<context>
    <name>deved::FieldMarks</name>
    <message>
        <source>Número complementario del sorteo</source>
        <translation>The draw&apos;s bonus number</translation>
    </message>
</context>
<context>
    <name>deved::FileAttributes</name>
    <message>
        <source>No se pudo guardar «%1» conservando sus atributos extendidos: %2.</source>
        <translation>Could not save &quot;%1&quot; keeping its extended attributes: %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» conservando su lista de control de acceso (ACL): %2.</source>
        <translation>Could not save &quot;%1&quot; keeping its access control list (ACL): %2.</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» conservando su atributo extendido «%2»: %3.</source>
        <translation>Could not save &quot;%1&quot; keeping its extended attribute &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>No se pudo guardar «%1» conservando sus permisos: %2.</source>
        <translation>Could not save &quot;%1&quot; keeping its permissions: %2.</translation>
    </message>
</context>
<context>
    <name>deved::FileReplacement</name>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>Could not write &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>deved::IniDocument</name>
    <message>
        <source>El nombre de sección «%1» no es válido en un archivo de perfil.</source>
        <translation>The section name &quot;%1&quot; is not valid in a profile file.</translation>
    </message>
    <message>
        <source>El nombre de clave «%1» no es válido en un archivo de perfil.</source>
        <translation>The key name &quot;%1&quot; is not valid in a profile file.</translation>
    </message>
    <message>
        <source>El valor de la clave «%1» de la sección «%2» contiene un salto de línea o un carácter nulo, que un archivo de perfil no puede guardar.</source>
        <translation>The value of the key &quot;%1&quot; in the section &quot;%2&quot; holds a line break or a null character, which a profile file cannot keep.</translation>
    </message>
    <message>
        <source>El archivo está marcado como texto UTF-16, pero parte de él no lo es; guardarlo cambiaría esa parte.</source>
        <translation>The file is marked as UTF-16 text, but part of it is not; saving it would change that part.</translation>
    </message>
</context>
<context>
    <name>deved::LanguageChoice</name>
    <message>
        <source>no hay traducción al idioma «%1»; el programa sigue en español</source>
        <translation>there is no translation into the language &quot;%1&quot;; the program goes on in Spanish</translation>
    </message>
</context>
<context>
    <name>deved::MainWindow</name>
    <message>
        <source>verificar todo</source>
        <translation>check all</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;&lt; Insertar manual</source>
        <translation>&lt;&lt;&lt;&lt; Insert manually</translation>
    </message>
    <message>
        <source>borrar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>Línea %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Número que se comprueba</source>
        <translation>Number being checked</translation>
    </message>
    <message>
        <source>Estado de la comprobación</source>
        <translation>Check status</translation>
    </message>
    <message>
        <source>Números comprobados</source>
        <translation>Numbers checked</translation>
    </message>
    <message>
        <source>Números acertados</source>
        <translation>Numbers hit</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Resumen</source>
        <translation>Prizes</translation>
    </message>
    <message>
        <source>Resumen de premios</source>
        <translation>Prize summary</translation>
    </message>
    <message>
        <source>Resumen de premios de los cinco TEKI (Ctrl+R)</source>
        <translation>Prize summary of the five TEKI (Ctrl+R)</translation>
    </message>
    <message>
        <source>No se pudo abrir la página de resultados (%1): no hay ningún navegador para abrirla.</source>
        <translation>Could not open the results page (%1): there is no web browser to open it.</translation>
    </message>
    <message>
        <source>Comprobando...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>...OK...</source>
        <translation>...OK...</translation>
    </message>
    <message>
        <source>Sin parpadeo</source>
        <translation>No blinking</translation>
    </message>
    <message>
        <source>Las líneas premiadas se iluminan sin parpadear</source>
        <translation>Winning lines light up without blinking</translation>
    </message>
</context>
<context>
    <name>deved::MarkSheetWindow</name>
    <message>
        <source>Cerrar %1</source>
        <translation>Close %1</translation>
    </message>
</context>
<context>
    <name>deved::MessageBoxes</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>deved::OptionsMenu</name>
    <message>
        <source>Abrir Pagina Web</source>
        <translation>Open Web Page</translation>
    </message>
    <message>
        <source>Abrir Atari Bango</source>
        <translation>Open Atari Bango</translation>
    </message>
    <message>
        <source>Verificar Todo</source>
        <translation>Check All</translation>
    </message>
    <message>
        <source>Ver Tekki</source>
        <translation>View Tekki</translation>
    </message>
    <message>
        <source>Tekki Atari Bango</source>
        <translation>Tekki Atari Bango</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Insertar Manual</source>
        <translation>Insert Manually</translation>
    </message>
    <message>
        <source>Borrar Todo</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Abre y cierra el menú de opciones (F10)</source>
        <translation>Opens and closes the options menu (F10)</translation>
    </message>
</context>
<context>
    <name>deved::PrizeDisplay</name>
    <message>
        <source>Resultado anterior: pulse verificar todo</source>
        <translation>Earlier result: press check all</translation>
    </message>
    <message>
        <source>Aciertos de la línea %1</source>
        <translation>Hits of line %1</translation>
    </message>
</context>
<context>
    <name>deved::PrizeLabels</name>
    <message>
        <source>1º</source>
        <translation>#1</translation>
    </message>
    <message>
        <source>2º</source>
        <translation>#2</translation>
    </message>
    <message>
        <source>3º</source>
        <translation>#3</translation>
    </message>
    <message>
        <source>4º</source>
        <translation>#4</translation>
    </message>
    <message>
        <source>5º</source>
        <translation>#5</translation>
    </message>
    <message>
        <source>%1º</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>%1+C</source>
        <translation>%1+B</translation>
    </message>
    <message>
        <source>Línea %1: solo el complementario</source>
        <translation>Line %1: only the bonus</translation>
    </message>
    <message>
        <source>Línea %1: sin aciertos</source>
        <translation>Line %1: no hits</translation>
    </message>
    <message>
        <source>Línea %1: 1 acierto y el complementario</source>
        <translation>Line %1: 1 hit and the bonus</translation>
    </message>
    <message>
        <source>Línea %1: 1 acierto</source>
        <translation>Line %1: 1 hit</translation>
    </message>
    <message>
        <source>Línea %1: %2 aciertos y el complementario</source>
        <translation>Line %1: %2 hits and the bonus</translation>
    </message>
    <message>
        <source>Línea %1: %2 aciertos</source>
        <translation>Line %1: %2 hits</translation>
    </message>
    <message>
        <source>%1, %2 premio</source>
        <translation>%1, prize %2</translation>
    </message>
    <message>
        <source>1 línea con %1 premio</source>
        <translation>1 line with prize %1</translation>
    </message>
    <message>
        <source>%1 líneas con %2 premio</source>
        <translation>%1 lines with prize %2</translation>
    </message>
    <message>
        <source>Ningún premio</source>
        <translation>No prize</translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>deved::PrizeSummaryWindow</name>
    <message>
        <source>Resumen de premios</source>
        <translation>Prize summary</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Avisos</source>
        <translation>Notices</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Líneas de los TEKI guardados</source>
        <translation>Lines of the saved TEKI</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Números</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Aciertos</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>Complementario</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Premio</source>
        <translation>Prize</translation>
    </message>
    <message>
        <source>TEKI %1, línea %2</source>
        <translation>TEKI %1, line %2</translation>
    </message>
    <message>
        <source>Sorteo: todavía sin números</source>
        <translation>Draw: no numbers yet</translation>
    </message>
    <message>
        <source>Sorteo: %1, complementario %2</source>
        <translation>Draw: %1, bonus %2</translation>
    </message>
    <message>
        <source>línea vacía</source>
        <translation>empty line</translation>
    </message>
    <message>
        <source>sí</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>sin premio</source>
        <translation>no prize</translation>
    </message>
    <message>
        <source>Sorteo: %1</source>
        <translation>Draw: %1</translation>
    </message>
    <message>
        <source>TEKI %1, línea %2: %3</source>
        <translation>TEKI %1, line %2: %3</translation>
    </message>
    <message>
        <source>Sin avisos</source>
        <translation>No notices</translation>
    </message>
    <message>
        <source>Cerrar %1</source>
        <translation>Close %1</translation>
    </message>
</context>
<context>
    <name>deved::ProfileFile</name>
    <message>
        <source>es un enlace simbólico de otro usuario en una carpeta que todos pueden modificar, y por seguridad no se sigue</source>
        <translation>it is another user&apos;s symbolic link in a folder that anyone may change, and for safety it is not followed</translation>
    </message>
    <message>
        <source>es un enlace simbólico a un archivo que no existe</source>
        <translation>it is a symbolic link to a file that does not exist</translation>
    </message>
    <message>
        <source>es un enlace simbólico, y no se pudo saber dónde está el archivo al que lleva</source>
        <translation>it is a symbolic link, and where the file it leads to lies could not be found out</translation>
    </message>
</context>
<context>
    <name>deved::ProfileLock</name>
    <message>
        <source>No hay permiso para crear archivos en la carpeta «%1».</source>
        <translation>There is no permission to create files in the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No se pudo crear el archivo de bloqueo «%1»: %2.</source>
        <translation>Could not create the lock file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No se pudo bloquear el archivo «%1»: %2.</source>
        <translation>Could not lock the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Otra copia del programa está guardando este perfil; inténtelo de nuevo en un momento.</source>
        <translation>Another copy of the program is saving this profile; please try again in a moment.</translation>
    </message>
    <message>
        <source>No se pudo usar el archivo de bloqueo «%1»: es un enlace simbólico, y no se sigue.</source>
        <translation>Could not use the lock file &quot;%1&quot;: it is a symbolic link, which is not followed.</translation>
    </message>
    <message>
        <source>No se pudo usar el archivo de bloqueo «%1»: no es un archivo normal.</source>
        <translation>Could not use the lock file &quot;%1&quot;: it is not a regular file.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo de bloqueo «%1»: %2.</source>
        <translation>Could not open the lock file &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>deved::ProfileNameRules</name>
    <message>
        <source>El nombre del perfil no puede contener caracteres de control.</source>
        <translation>The profile name cannot contain control characters.</translation>
    </message>
    <message>
        <source>El nombre del perfil no puede contener el carácter invisible %1.</source>
        <translation>The profile name cannot contain the invisible character %1.</translation>
    </message>
    <message>
        <source>El nombre del perfil no puede contener el carácter de sustitución U+FFFD, que ocupa el lugar de un carácter perdido.</source>
        <translation>The profile name cannot contain the replacement character U+FFFD, which stands in for a lost character.</translation>
    </message>
    <message>
        <source>El nombre del perfil no puede contener el carácter «%1».</source>
        <translation>The profile name cannot contain the character &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>El nombre del perfil está vacío.</source>
        <translation>The profile name is empty.</translation>
    </message>
    <message>
        <source>El nombre del perfil contiene un carácter que no es Unicode válido.</source>
        <translation>The profile name contains a character that is not valid Unicode.</translation>
    </message>
    <message>
        <source>El nombre del perfil tiene más de %1 caracteres.</source>
        <translation>The profile name has more than %1 characters.</translation>
    </message>
    <message>
        <source>El nombre del perfil solo tiene espacios.</source>
        <translation>The profile name has only spaces.</translation>
    </message>
    <message>
        <source>El nombre del perfil no puede empezar por un punto.</source>
        <translation>The profile name cannot start with a dot.</translation>
    </message>
    <message>
        <source>El nombre del perfil no puede terminar en un punto ni en un espacio.</source>
        <translation>The profile name cannot end with a dot or a space.</translation>
    </message>
    <message>
        <source>El nombre del perfil no debe terminar en «.ini»: el programa ya lo añade al nombre del archivo.</source>
        <translation>The profile name must not end in &quot;.ini&quot;: the program already adds it to the file name.</translation>
    </message>
    <message>
        <source>«%1» es un nombre que Windows reserva para un dispositivo; no puede ser el nombre de un perfil.</source>
        <translation>&quot;%1&quot; is a name that Windows keeps for a device; it cannot be the name of a profile.</translation>
    </message>
    <message>
        <source>El nombre del perfil no puede contener el espacio especial %1: entre palabras solo vale el espacio normal.</source>
        <translation>The profile name cannot contain the special space %1: only the plain space may stand between words.</translation>
    </message>
</context>
<context>
    <name>deved::ProfileSelector</name>
    <message>
        <source>Perfil</source>
        <translation>Profile</translation>
    </message>
</context>
<context>
    <name>deved::ProfileStore</name>
    <message>
        <source>El archivo «%1» ocupa más de %2 MB, demasiado para ser un perfil: no se lee ni se guarda nada en él.</source>
        <translation>The file &quot;%1&quot; takes more than %2 MB, too much for a profile: nothing is read from it or saved in it.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>Could not read &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal.</source>
        <translation>&quot;%1&quot; is not a regular file.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta «%1»: %2.</source>
        <translation>Could not create the folder &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: es de solo lectura.</source>
        <translation>Could not write &quot;%1&quot;: it is read-only.</translation>
    </message>
    <message>
        <source>Con lo guardado, «%1» ocuparía más de %2 MB, demasiado para ser un perfil.</source>
        <translation>With what is saved, &quot;%1&quot; would take more than %2 MB, too much for a profile.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>Could not write &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: el archivo tiene %2 nombres (enlaces duros), y guardarlo lo separaría de los demás.</source>
        <translation>Could not write &quot;%1&quot;: the file has %2 names (hard links), and saving it would split it from the others.</translation>
    </message>
</context>
<context>
    <name>deved::ProgressTrack</name>
    <message>
        <source>Progreso de la comprobación</source>
        <translation>Check progress</translation>
    </message>
    <message>
        <source>...OK...</source>
        <translation>...OK...</translation>
    </message>
</context>
<context>
    <name>deved::RunSummary</name>
    <message>
        <source>ningún número del sorteo acertado</source>
        <translation>no draw number hit</translation>
    </message>
    <message>
        <source>1 número del sorteo acertado</source>
        <translation>1 draw number hit</translation>
    </message>
    <message>
        <source>%1 números del sorteo acertados</source>
        <translation>%1 draw numbers hit</translation>
    </message>
    <message>
        <source>Comprobación terminada: %1; %2</source>
        <translation>Check finished: %1; %2</translation>
    </message>
</context>
<context>
    <name>deved::SaveWindow</name>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>GUARDAR</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 línea %2</source>
        <translation>%1 line %2</translation>
    </message>
    <message>
        <source>Borrar</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>¿Desea Guardar Como:  <byte value="xd"/>
             %1 ?</source>
        <translation>Do you want to Save As:  <byte value="xd"/>
             %1 ?</translation>
    </message>
    <message>
        <source>No se puede usar «%1» como nombre de perfil.
%2</source>
        <translation>&quot;%1&quot; cannot be used as a profile name.
%2</translation>
    </message>
    <message>
        <source>motivo desconocido</source>
        <translation>unknown reason</translation>
    </message>
    <message>
        <source>No se pudo guardar el perfil «%1».

Archivo: %2
Motivo: %3</source>
        <translation>Could not save the profile &quot;%1&quot;.

File: %2
Reason: %3</translation>
    </message>
    <message>
        <source>Cerrar %1</source>
        <translation>Close %1</translation>
    </message>
    <message>
        <source>Se guardan los boletos de %1 en %2</source>
        <translation>The tickets of %1 are saved in %2</translation>
    </message>
    <message>
        <source>Copiar el boleto de la ventana principal</source>
        <translation>Copy the main window&apos;s ticket</translation>
    </message>
</context>
<context>
    <name>deved::SystemReason</name>
    <message>
        <source>no queda espacio en el disco</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>se ha agotado el espacio en disco permitido al usuario</source>
        <translation>the user&apos;s disk quota is used up</translation>
    </message>
    <message>
        <source>el archivo pasaría del tamaño máximo permitido</source>
        <translation>the file would go past the largest size allowed</translation>
    </message>
    <message>
        <source>error de lectura o escritura en el disco</source>
        <translation>read or write error on the disk</translation>
    </message>
    <message>
        <source>no hay permiso</source>
        <translation>there is no permission</translation>
    </message>
    <message>
        <source>el disco es de solo lectura</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>no existe</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>parte de la ruta no es una carpeta</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>hay demasiados archivos abiertos</source>
        <translation>there are too many open files</translation>
    </message>
    <message>
        <source>hay demasiados enlaces simbólicos seguidos, o un bucle</source>
        <translation>there are too many symbolic links in a row, or a loop</translation>
    </message>
    <message>
        <source>es un dispositivo que no está disponible</source>
        <translation>it is a device that is not available</translation>
    </message>
    <message>
        <source>una señal interrumpió la operación</source>
        <translation>a signal interrupted the operation</translation>
    </message>
    <message>
        <source>el programa que leía la salida la ha cerrado</source>
        <translation>the program that read the output has closed it</translation>
    </message>
    <message>
        <source>el archivo no está abierto para esto</source>
        <translation>the file is not open for this</translation>
    </message>
    <message>
        <source>el archivo está ocupado por otro programa</source>
        <translation>the file is busy in another program</translation>
    </message>
    <message>
        <source>ya existe</source>
        <translation>it already exists</translation>
    </message>
    <message>
        <source>los dos archivos están en discos distintos</source>
        <translation>the two files are on different disks</translation>
    </message>
    <message>
        <source>hay demasiados enlaces</source>
        <translation>there are too many links</translation>
    </message>
    <message>
        <source>el sistema de archivos no lo admite</source>
        <translation>the file system does not support it</translation>
    </message>
    <message>
        <source>el sistema de archivos no admite bloqueos</source>
        <translation>the file system does not support locks</translation>
    </message>
    <message>
        <source>no queda memoria</source>
        <translation>there is no memory left</translation>
    </message>
    <message>
        <source>se ha perdido la conexión con el disco de red</source>
        <translation>the connection to the network disk was lost</translation>
    </message>
    <message>
        <source>el dato es demasiado grande</source>
        <translation>the data is too large</translation>
    </message>
    <message>
        <source>el sistema no admite la operación aquí</source>
        <translation>the system does not allow the operation here</translation>
    </message>
    <message>
        <source>error del sistema %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>deved::TicketPanel</name>
    <message>
        <source>F3: comprobar este número</source>
        <translation>F3: check this number</translation>
    </message>
    <message>
        <source>Busc</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Boleto</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Línea %1, número %2</source>
        <translation>Line %1, number %2</translation>
    </message>
    <message>
        <source>Comprobar línea %1, número %2</source>
        <translation>Check line %1, number %2</translation>
    </message>
    <message>
        <source>Línea %1, número %2: acertado</source>
        <translation>Line %1, number %2: hit</translation>
    </message>
    <message>
        <source>Línea %1, número %2: no acertado</source>
        <translation>Line %1, number %2: not hit</translation>
    </message>
</context>
<context>
    <name>deved::TicketSheetWindow</name>
    <message>
        <source>VER los Numeros</source>
        <translation>SHOW the Numbers</translation>
    </message>
    <message>
        <source>NO ver los Numeros</source>
        <translation>HIDE the Numbers</translation>
    </message>
    <message>
        <source>Números del boleto</source>
        <translation>Ticket numbers</translation>
    </message>
</context>
<context>
    <name>deved::WindowStart</name>
    <message>
        <source>no hay pantalla donde abrir la ventana (ni DISPLAY ni WAYLAND_DISPLAY); la opción --check funciona sin ella</source>
        <translation>there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY); --check works without one</translation>
    </message>
</context>
</TS>
