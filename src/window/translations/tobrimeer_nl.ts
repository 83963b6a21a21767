<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CategoryGridEditor</name>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Colour of category %1: %2</source>
        <translation>Kleur van categorie %1: %2</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Kleur kiezen...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>From the palette: %1</source>
        <translation>Uit het palet: %1</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>PURPOSE</source>
        <translation>DOEL</translation>
    </message>
    <message>
        <source>Create legends for maps with pie charts, circles or bar charts, to be used in Quantum GIS (QGIS).</source>
        <translation>Legenda&apos;s maken voor kaarten met cirkeldiagrammen, cirkels of staafdiagrammen, voor gebruik in Quantum GIS (QGIS).</translation>
    </message>
    <message>
        <source>PROCEDURE</source>
        <translation>WERKWIJZE</translation>
    </message>
    <message>
        <source>1) Select a diagram type.</source>
        <translation>1) Kies een diagramtype.</translation>
    </message>
    <message>
        <source>2) Modify the settings to your needs.</source>
        <translation>2) Pas de instellingen naar wens aan.</translation>
    </message>
    <message>
        <source>3) Click button [Build SVG code].</source>
        <translation>3) Klik op de knop [SVG maken].</translation>
    </message>
    <message>
        <source>4) Inspect the result.</source>
        <translation>4) Bekijk het resultaat.</translation>
    </message>
    <message>
        <source>5) Click [Save to file] button.</source>
        <translation>5) Klik op de knop [Opslaan].</translation>
    </message>
    <message>
        <source>6) Check and improve the result with a SVG-editor like Inkscape.</source>
        <translation>6) Controleer en verbeter het resultaat met een SVG-editor zoals Inkscape.</translation>
    </message>
    <message>
        <source>7) Add the legend as an image to a QGIS composer window.</source>
        <translation>7) Voeg de legenda als afbeelding toe aan een QGIS-afdruklay-out.</translation>
    </message>
    <message>
        <source>DIAGRAM TYPES</source>
        <translation>DIAGRAMTYPES</translation>
    </message>
    <message>
        <source>- Pie chart (colors for category shares)</source>
        <translation>- Cirkeldiagram (kleuren voor de aandelen van categorieën)</translation>
    </message>
    <message>
        <source>- Pie chart (colors for category shares, circles for size)</source>
        <translation>- Cirkeldiagram (kleuren voor de aandelen van categorieën, cirkels voor de grootte)</translation>
    </message>
    <message>
        <source>- Circle diagram (with color of choice, two variants)</source>
        <translation>- Cirkelkaart (in een kleur naar keuze, twee varianten)</translation>
    </message>
    <message>
        <source>- Bar chart (colors for categories)</source>
        <translation>- Staafdiagram (kleuren voor categorieën)</translation>
    </message>
    <message>
        <source>Depending on diagram type, edit boxes are shown or hidden.</source>
        <translation>Afhankelijk van het diagramtype worden invoervakken getoond of verborgen.</translation>
    </message>
    <message>
        <source>SIZE UNITS</source>
        <translation>MAATEENHEDEN</translation>
    </message>
    <message>
        <source>Sizes are measured in points.</source>
        <translation>Maten worden in punten gemeten.</translation>
    </message>
    <message>
        <source>- 1 mm = 2.835 points</source>
        <translation>- 1 mm = 2,835 punten</translation>
    </message>
    <message>
        <source>- 1 cm = 28.346 points</source>
        <translation>- 1 cm = 28,346 punten</translation>
    </message>
    <message>
        <source>- 1 inch = 72 points</source>
        <translation>- 1 inch = 72 punten</translation>
    </message>
    <message>
        <source>COLORS</source>
        <translation>KLEUREN</translation>
    </message>
    <message>
        <source>Colors can be given in three ways:</source>
        <translation>Kleuren kunnen op drie manieren worden opgegeven:</translation>
    </message>
    <message>
        <source>- color names: red, yellow, blue</source>
        <translation>- kleurnamen: red, yellow, blue</translation>
    </message>
    <message>
        <source>- hexadecimal codes: #FF0000, #00FF00 #0000FF</source>
        <translation>- hexadecimale codes: #FF0000, #00FF00 #0000FF</translation>
    </message>
    <message>
        <source>- RGB-numbers: rgb(0,128,0)</source>
        <translation>- RGB-getallen: rgb(0,128,0)</translation>
    </message>
    <message>
        <source>(28 April 2012)</source>
        <translation>(28 april 2012)</translation>
    </message>
</context>
<context>
    <name>LegendPreview</name>
    <message>
        <source>No legend to show</source>
        <translation>Geen legenda om te tonen</translation>
    </message>
    <message>
        <source>The legend is too large to preview</source>
        <translation>De legenda is te groot voor het voorbeeld</translation>
    </message>
    <message>
        <source>The SVG code cannot be drawn</source>
        <translation>De SVG-code kan niet worden getekend</translation>
    </message>
</context>
<context>
    <name>NewLegend</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Omschrijving 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Omschrijving 2</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Categorie %1</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Tobrimeer legend maker</source>
        <translation>Tobrimeer legendamaker</translation>
    </message>
    <message>
        <source>Loading the legend engine…</source>
        <translation>De legenda-engine wordt geladen…</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Klaar.</translation>
    </message>
    <message>
        <source>The legend engine did not start: %1</source>
        <translation>De legenda-engine is niet gestart: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Open legend file…</source>
        <translation>Legendabestand openen…</translation>
    </message>
    <message>
        <source>Save legend file</source>
        <translation>Legendabestand opslaan</translation>
    </message>
    <message>
        <source>Import QGIS style…</source>
        <translation>QGIS-stijl importeren…</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Import layer</source>
        <translation>Laag importeren</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Label of category %1</source>
        <translation>Label van categorie %1</translation>
    </message>
    <message>
        <source>Colour of category %1</source>
        <translation>Kleur van categorie %1</translation>
    </message>
    <message>
        <source>Choose the colour of category %1</source>
        <translation>Kies de kleur van categorie %1</translation>
    </message>
    <message>
        <source>Download SVG</source>
        <translation>SVG downloaden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>The SVG code is copied.</source>
        <translation>De SVG-code is gekopieerd.</translation>
    </message>
    <message>
        <source>Select the SVG code and copy it.</source>
        <translation>Selecteer de SVG-code en kopieer die.</translation>
    </message>
    <message>
        <source>Preview of the legend</source>
        <translation>Voorbeeld van de legenda</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Waarschuwingen</translation>
    </message>
    <message>
        <source>SVG code</source>
        <translation>SVG-code</translation>
    </message>
    <message>
        <source>The SVG code cannot be drawn.</source>
        <translation>De SVG-code kan niet worden getekend.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 geopend.</translation>
    </message>
    <message>
        <source>The browser keeps no copy of this legend: %1</source>
        <translation>De browser bewaart geen kopie van deze legenda: %1</translation>
    </message>
    <message>
        <source>Drop a legend file or a QGIS style or project anywhere on the page to open it.</source>
        <translation>Sleep een legendabestand of een QGIS-stijl of -project ergens op de pagina om het te openen.</translation>
    </message>
    <message>
        <source>Values and labels</source>
        <translation>Waarden en labels</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Legenda-indeling</translation>
    </message>
    <message>
        <source>Text and shapes</source>
        <translation>Tekst en vormen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Cirkels</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Omschrijving 1</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Omschrijving 2</translation>
    </message>
    <message>
        <source>Width (pt)</source>
        <translation>Breedte (pt)</translation>
    </message>
    <message>
        <source>Size (pt)</source>
        <translation>Grootte (pt)</translation>
    </message>
    <message>
        <source>Maximal value</source>
        <translation>Maximale waarde</translation>
    </message>
    <message>
        <source>Circle colour</source>
        <translation>Cirkelkleur</translation>
    </message>
    <message>
        <source>Bar width (pt)</source>
        <translation>Staafbreedte (pt)</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Schaling</translation>
    </message>
    <message>
        <source>Minimal value</source>
        <translation>Min. waarde</translation>
    </message>
    <message>
        <source>Minimal size (pt)</source>
        <translation>Min. grootte (pt)</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimalen</translation>
    </message>
    <message>
        <source>Thousands</source>
        <translation>Duizendtallen</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Voorvoegsel</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Achtervoegsel</translation>
    </message>
    <message>
        <source>Value labels</source>
        <translation>Waardelabels</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Title size</source>
        <translation>Titelgrootte</translation>
    </message>
    <message>
        <source>Description size</source>
        <translation>Grootte omschrijvingen</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Labelgrootte</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Passende breedte</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Terugloop</translation>
    </message>
    <message>
        <source>Omit empty descriptions</source>
        <translation>Lege omschrijvingen weglaten</translation>
    </message>
    <message>
        <source>Lines (pt)</source>
        <translation>Lijnen (pt)</translation>
    </message>
    <message>
        <source>Outline (pt)</source>
        <translation>Omtrek (pt)</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Omtrekkleur</translation>
    </message>
    <message>
        <source>Fill opacity</source>
        <translation>Dekking van de vulling</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Geen kader</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>Start angle</source>
        <translation>Beginhoek</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Class labels</source>
        <translation>Klasselabels</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>No-data colour</source>
        <translation>Kleur geen gegevens</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntatie</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Key shape</source>
        <translation>Symbool</translation>
    </message>
    <message>
        <source>As the style draws</source>
        <translation>Zoals de stijl het tekent</translation>
    </message>
    <message>
        <source>Not up to date: the settings have an error. The legend shown is the last one that built.</source>
        <translation>Niet bijgewerkt: de instellingen bevatten een fout. De getoonde legenda is de laatste die gemaakt kon worden.</translation>
    </message>
    <message>
        <source>Drawing the legend…</source>
        <translation>De legenda wordt getekend…</translation>
    </message>
    <message>
        <source>The SVG code is %1 MB, too long to edit here without slowing the page.</source>
        <translation>De SVG-code is %1 MB, te lang om hier te bewerken zonder de pagina te vertragen.</translation>
    </message>
    <message>
        <source>Show the code</source>
        <translation>Toon de code</translation>
    </message>
    <message>
        <source>The legend is too large to preview (%1 MB); download it to see it.</source>
        <translation>De legenda is te groot om te tonen (%1 MB); download het bestand om het te bekijken.</translation>
    </message>
    <message>
        <source>The legend engine stopped and was started again: %1</source>
        <translation>De legenda-engine stopte en is opnieuw gestart: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lower break value of category %1</source>
        <translation>Onderste klassegrens van categorie %1</translation>
    </message>
    <message>
        <source>Upper break value of category %1</source>
        <translation>Bovenste klassegrens van categorie %1</translation>
    </message>
    <message>
        <source>Chinese, Japanese and Korean texts are measured without their font: %1</source>
        <translation>Chinese, Japanse en Koreaanse teksten worden zonder hun lettertype gemeten: %1</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are not shown here; they keep their labels and colours.</source>
        <translation>Rijen %1 tot en met %2 staan hier niet; ze houden hun labels en kleuren.</translation>
    </message>
    <message>
        <source>Skip to the legend</source>
        <translation>Naar de legenda</translation>
    </message>
    <message>
        <source>New legend</source>
        <translation>Nieuwe legenda</translation>
    </message>
    <message>
        <source>A new legend.</source>
        <translation>Een nieuwe legenda.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Undo the last edit of the settings or the grid (Ctrl+Z)</source>
        <translation>De laatste wijziging van de instellingen of het raster ongedaan maken (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo the edit undone (Ctrl+Shift+Z)</source>
        <translation>De ongedaan gemaakte wijziging opnieuw doen (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Recent legends…</source>
        <translation>Recente legenda&apos;s…</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Zonder titel</translation>
    </message>
    <message>
        <source>This legend has changes that are not saved in a file. Replace it? It stays among the recent legends.</source>
        <translation>Deze legenda heeft wijzigingen die niet in een bestand zijn bewaard. Vervangen? Ze blijft bij de recente legenda&apos;s.</translation>
    </message>
    <message>
        <source>The SVG code was edited by hand. A change of the settings draws the legend again, without the edit. Go on?</source>
        <translation>De SVG-code is met de hand bewerkt. Een wijziging van de instellingen tekent de legenda opnieuw, zonder die bewerking. Doorgaan?</translation>
    </message>
    <message>
        <source>%1 is not a QGIS project: a .qgz file is a zip archive, and this one is not.</source>
        <translation>%1 is geen QGIS-project: een .qgz-bestand is een zip-archief, en dit niet.</translation>
    </message>
    <message>
        <source>%1 cannot be opened here: the page opens legend files (.tobrimeer) and QGIS styles and projects (.qml, .qgs, .qgz).</source>
        <translation>%1 kan hier niet worden geopend: de pagina opent legendabestanden (.tobrimeer) en QGIS-stijlen en -projecten (.qml, .qgs, .qgz).</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Label %1</translation>
    </message>
    <message>
        <source>a number of categories cannot be negative</source>
        <translation>een aantal categorieën kan niet negatief zijn</translation>
    </message>
    <message>
        <source>Download PNG</source>
        <translation>PNG downloaden</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>PDF downloaden</translation>
    </message>
    <message>
        <source>PNG (dpi)</source>
        <translation>PNG (dpi)</translation>
    </message>
    <message>
        <source>Resolution of the PNG in dots per inch (%1 to %2); its size is the legend&apos;s size in points</source>
        <translation>Resolutie van de PNG in punten per inch (%1 tot %2); zijn afmeting is die van de legenda in punten</translation>
    </message>
    <message>
        <source>PNG (dpi): a whole number of dots per inch from %1 to %2.</source>
        <translation>PNG (dpi): een geheel aantal punten per inch van %1 tot %2.</translation>
    </message>
    <message>
        <source>At %1 dpi the PNG would be %2 × %3 pixels, more than a browser draws: choose a lower resolution.</source>
        <translation>Bij %1 dpi zou de PNG %2 × %3 pixels zijn, meer dan een browser tekent: kies een lagere resolutie.</translation>
    </message>
    <message>
        <source>The file could not be made: %1</source>
        <translation>Het bestand kon niet worden gemaakt: %1</translation>
    </message>
    <message>
        <source>A PNG of %1 × %2 pixels at %3 dpi.</source>
        <translation>Een PNG van %1 × %2 pixels bij %3 dpi.</translation>
    </message>
    <message>
        <source>A PDF of the legend&apos;s size, its texts as texts.</source>
        <translation>Een PDF ter grootte van de legenda, met de teksten als tekst.</translation>
    </message>
    <message>
        <source>A PDF of the legend&apos;s size, its texts as texts; %1 is set in Helvetica, which the PDF carries: its texts may be wider or narrower than in the SVG.</source>
        <translation>Een PDF ter grootte van de legenda, met de teksten als tekst; %1 is gezet in Helvetica, die de PDF meedraagt: de teksten kunnen breder of smaller zijn dan in de SVG.</translation>
    </message>
    <message>
        <source>In layers</source>
        <translation>In lagen</translation>
    </message>
    <message>
        <source>The legend&apos;s parts (frame, title, symbols, labels, key) as groups that Inkscape shows as named layers, with stable ids</source>
        <translation>De delen van de legenda (kader, titel, symbolen, labels, sleutel) als groepen die Inkscape als lagen met een naam toont, met vaste id&apos;s</translation>
    </message>
    <message>
        <source>Palettes</source>
        <translation>Paletten</translation>
    </message>
    <message>
        <source>Choose the colour: %1</source>
        <translation>Kies de kleur: %1</translation>
    </message>
    <message>
        <source>Reverse palette</source>
        <translation>Palet omkeren</translation>
    </message>
    <message>
        <source>Key of classes</source>
        <translation>Sleutel van klassen</translation>
    </message>
    <message>
        <source>Ramp length (pt)</source>
        <translation>Lengte verloop (pt)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No colour: the shape is drawn black.</source>
        <translation>Geen kleur: de vorm wordt zwart getekend.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds ; or :, which changes the style beyond the colour.</source>
        <translation>&quot;%1&quot; bevat ; of :, waardoor de stijl meer verandert dan de kleur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has an opacity digit pair: QGIS draws it black, other readers see through it.</source>
        <translation>&quot;%1&quot; heeft een cijferpaar voor de dekking: QGIS tekent het zwart, andere lezers doorzichtig.</translation>
    </message>
    <message>
        <source>Colour names have no blanks: &quot;%1&quot; is %2 in QGIS but black elsewhere.</source>
        <translation>Kleurnamen hebben geen spaties: &quot;%1&quot; is %2 in QGIS, maar elders zwart.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: SVG readers draw it black or not at all.</source>
        <translation>&quot;%1&quot; is geen kleur: SVG-lezers tekenen het zwart of helemaal niet.</translation>
    </message>
    <message>
        <source>Every SVG reader draws these alike: a colour name such as red or LightBlue, #rgb, #rrggbb, rgb(n,n,n) or rgb(p%,p%,p%).</source>
        <translation>Elke SVG-lezer tekent deze gelijk: een kleurnaam zoals red of LightBlue, #rgb, #rrggbb, rgb(n,n,n) of rgb(p%,p%,p%).</translation>
    </message>
    <message>
        <source>SVG files (*.svg)</source>
        <translation>SVG-bestanden (*.svg)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Tobrimeer legends (*.tobrimeer)</source>
        <translation>Tobrimeer-legenda&apos;s (*.tobrimeer)</translation>
    </message>
    <message>
        <source>Open legend</source>
        <translation>Legenda openen</translation>
    </message>
    <message>
        <source>Save legend</source>
        <translation>Legenda opslaan</translation>
    </message>
    <message>
        <source>Import QGIS style</source>
        <translation>QGIS-stijl importeren</translation>
    </message>
    <message>
        <source>QGIS styles and projects (*.qml *.qgs *.qgz)</source>
        <translation>QGIS-stijlen en -projecten (*.qml *.qgs *.qgz)</translation>
    </message>
    <message>
        <source>PNG pictures at 300 dpi (*.png)</source>
        <translation>PNG-afbeeldingen op 300 dpi (*.png)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-documenten (*.pdf)</translation>
    </message>
</context>
<context>
    <name>SettingsGroup</name>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>fixed: the maximal value and its half, fifth and tenth; nice: four round values (1, 2, 5 x 10^k); or 1 to 8 values of your own, separated by ; or blanks</source>
        <translation>vast: de maximale waarde en de helft, een vijfde en een tiende ervan; rond: vier ronde waarden (1, 2, 5 x 10^k); of 1 tot 8 eigen waarden, gescheiden door ; of spaties</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Schaling</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimalen</translation>
    </message>
    <message>
        <source>Min. value</source>
        <translation>Min. waarde</translation>
    </message>
    <message>
        <source>Minimal value of a size rule with a floor, as in QGIS&apos;s size assistant (0: none)</source>
        <translation>Minimale waarde van een grootteregel met ondergrens, zoals in de grootte-assistent van QGIS (0: geen)</translation>
    </message>
    <message>
        <source>Min. size</source>
        <translation>Min. grootte</translation>
    </message>
    <message>
        <source>Radius of the minimal value in points (0: none)</source>
        <translation>Straal van de minimale waarde in punten (0: geen)</translation>
    </message>
    <message>
        <source>Thousands</source>
        <translation>Duizendtallen</translation>
    </message>
    <message>
        <source>Text between groups of three digits, such as , or . or a blank</source>
        <translation>Tekst tussen groepen van drie cijfers, zoals , of . of een spatie</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>Text in place of the decimal point</source>
        <translation>Tekst in plaats van de decimale punt</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Voorvoegsel</translation>
    </message>
    <message>
        <source>Text before every value label, such as $</source>
        <translation>Tekst voor elk waardelabel, zoals $</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Achtervoegsel</translation>
    </message>
    <message>
        <source>Text after every value label, such as &quot; ha&quot; or %</source>
        <translation>Tekst na elk waardelabel, zoals &quot; ha&quot; of %</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Font family of every text of the legend</source>
        <translation>Lettertype van alle teksten van de legenda</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Passende breedte</translation>
    </message>
    <message>
        <source>The legend as wide as its title, texts and diagram, plus the margin: the legend width is not used</source>
        <translation>De legenda zo breed als titel, teksten en diagram samen met de marge: de ingevulde breedte telt niet</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Omschrijvingen</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Terugloop</translation>
    </message>
    <message>
        <source>Texts wider than their room (title, descriptions, category labels) wrap onto further lines</source>
        <translation>Teksten die breder zijn dan hun ruimte (titel, omschrijvingen, categorielabels) lopen door op volgende regels</translation>
    </message>
    <message>
        <source>Omit empty descriptions</source>
        <translation>Lege omschrijvingen weglaten</translation>
    </message>
    <message>
        <source>Leave out a description line that is empty, so that what follows moves up</source>
        <translation>Laat een lege omschrijvingsregel weg, zodat wat volgt omhoog schuift</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>vast</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>nice</source>
        <translation>rond</translation>
    </message>
    <message>
        <source>area</source>
        <translation>oppervlakte</translation>
    </message>
    <message>
        <source>flannery</source>
        <translation>flannery</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineair</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lijnen</translation>
    </message>
    <message>
        <source>How a value becomes a radius: area (the symbol&apos;s area follows the value), flannery, linear, or an exponent above %1 and at most %2</source>
        <translation>Hoe een waarde een straal wordt: oppervlakte (de oppervlakte van het symbool volgt de waarde), flannery, lineair, of een exponent boven %1 en ten hoogste %2</translation>
    </message>
    <message>
        <source>Decimals of the value labels (%1 to %2); empty: six significant digits</source>
        <translation>Decimalen van de waardelabels (%1 tot %2); leeg: zes significante cijfers</translation>
    </message>
    <message>
        <source>Font size of the title in points (%1 to %2)</source>
        <translation>Lettergrootte van de titel in punten (%1 tot %2)</translation>
    </message>
    <message>
        <source>Font size of the two descriptions in points (%1 to %2)</source>
        <translation>Lettergrootte van de twee omschrijvingen in punten (%1 tot %2)</translation>
    </message>
    <message>
        <source>Font size of the category and value labels in points (%1 to %2)</source>
        <translation>Lettergrootte van de categorie- en waardelabels in punten (%1 tot %2)</translation>
    </message>
    <message>
        <source>Line width in points of the leaders to the value labels and of the bar scale&apos;s ticks (above %1, at most %2)</source>
        <translation>Lijndikte in punten van de verbindingslijnen naar de waardelabels en van de maatstreepjes van de staafschaal (boven %1, ten hoogste %2)</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Omtrek</translation>
    </message>
    <message>
        <source>Line width in points of the outlines of slices, circles, bars and key boxes (%1 to %2; 0: none)</source>
        <translation>Lijndikte in punten van de omtrek van taartpunten, cirkels, staven en kleurvakjes (%1 tot %2; 0: geen)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Colour of the outlines (none: no outline)</source>
        <translation>Kleur van de omtrek (none: geen omtrek)</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Opacity of the fill of slices, circles and key boxes (%1: transparent, %2: opaque)</source>
        <translation>Dekking van de vulling van taartpunten, cirkels en kleurvakjes (%1: doorzichtig, %2: dekkend)</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Geen kader</translation>
    </message>
    <message>
        <source>No frame and no white background of the legend&apos;s own, for a layout item that draws its own</source>
        <translation>Geen eigen kader en geen witte achtergrond van de legenda, voor een lay-outitem dat ze zelf tekent</translation>
    </message>
    <message>
        <source>Labels of the listed values in their order, separated by ; (an empty one: the number)</source>
        <translation>Labels van de opgegeven waarden in hun volgorde, gescheiden door ; (een lege: het getal)</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>classic: the legend as it was always drawn; atlas: laid out for print (thin lines, plain numbers, pies from 12 o&apos;clock clockwise)</source>
        <translation>klassiek: de legenda zoals altijd getekend; atlas: opgemaakt voor drukwerk (dunne lijnen, gewone getallen, taarten vanaf 12 uur met de klok mee)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Where the first pie slice starts, in degrees clockwise from 12 o&apos;clock (%1 to %2); empty: the style&apos;s</source>
        <translation>Waar het eerste taartpunt begint, in graden met de klok mee vanaf 12 uur (%1 tot %2); leeg: die van de stijl</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Which way the pie&apos;s slices run; empty: the style&apos;s</source>
        <translation>Welke kant de taartpunten op lopen; leeg: die van de stijl</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>klassiek</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <source>clockwise</source>
        <translation>met de klok mee</translation>
    </message>
    <message>
        <source>counterclockwise</source>
        <translation>tegen de klok in</translation>
    </message>
    <message>
        <source>rows: a label beside each box; breaks: the break values at the boundaries between boxes that touch</source>
        <translation>rijen: een label naast elk vakje; grenzen: de klassegrenzen op de grenzen tussen aansluitende vakjes</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbool</translation>
    </message>
    <message>
        <source>How each category is drawn: a filled box, an outline-only box, a line or a circle</source>
        <translation>Hoe elke categorie getekend wordt: een gevuld vakje, alleen de omtrek van een vakje, een lijn of een cirkel</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>The break values of the classes, one more than the classes, rising, separated by ; or blanks</source>
        <translation>De klassegrenzen, één meer dan er klassen zijn, oplopend, gescheiden door ; of spaties</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>Label of one more box, set apart, for features without a value; empty: none</source>
        <translation>Label van nog een vakje, apart gezet, voor objecten zonder waarde; leeg: geen</translation>
    </message>
    <message>
        <source>Fill colour of the no-data box</source>
        <translation>Vulkleur van het vakje voor geen gegevens</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntatie</translation>
    </message>
    <message>
        <source>vertical: the key in a column; horizontal: in a row, labels under the boxes</source>
        <translation>verticaal: de legenda in een kolom; horizontaal: in een rij, de labels onder de vakjes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>A vertical key of many rows in this many columns (%1 to %2)</source>
        <translation>Een verticale legenda van veel rijen in zoveel kolommen (%1 tot %2)</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rijen</translation>
    </message>
    <message>
        <source>breaks</source>
        <translation>grenzen</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>verticaal</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontaal</translation>
    </message>
    <message>
        <source>box</source>
        <translation>vakje</translation>
    </message>
    <message>
        <source>outline</source>
        <translation>omtrek</translation>
    </message>
    <message>
        <source>line</source>
        <translation>lijn</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cirkel</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palet</translation>
    </message>
    <message>
        <source>The categories&apos; colours from a ColorBrewer scheme or a viridis map at the category count; a colour of a row&apos;s own (not the one a new row starts with) wins; empty: none</source>
        <translation>De kleuren van de categorieën uit een ColorBrewer-schema of een viridis-reeks bij het aantal categorieën; een eigen kleur van een rij (niet die waarmee een nieuwe rij begint) gaat voor; leeg: geen</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omgekeerd</translation>
    </message>
    <message>
        <source>The palette&apos;s colours from its last to its first</source>
        <translation>De kleuren van het palet van de laatste naar de eerste</translation>
    </message>
    <message>
        <source>With sizes</source>
        <translation>Bij de groottes</translation>
    </message>
    <message>
        <source>classes: the key of classes beside the size symbols of circles or squares, as one legend; none: the symbols alone</source>
        <translation>klassen: de sleutel van de klassen naast de groottesymbolen van cirkels of vierkanten, als één legenda; geen: alleen de symbolen</translation>
    </message>
    <message>
        <source>classes</source>
        <translation>klassen</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Verloop</translation>
    </message>
    <message>
        <source>The colour ramp&apos;s colours separated by ;, spread evenly from the minimal to the maximal value, or V=C pairs that place colour C at value V; empty: the palette&apos;s</source>
        <translation>De kleuren van het kleurverloop gescheiden door ;, gelijkmatig verdeeld van de minimale tot de maximale waarde, of paren W=K die kleur K op waarde W zetten; leeg: die van het palet</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Length of the colour ramp in points (above %1, at most %2)</source>
        <translation>Lengte van het kleurverloop in punten (boven %1, hoogstens %2)</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Cells a side of the bivariate grid (%1 to %2)</source>
        <translation>Cellen per zijde van het bivariate raster (%1 tot %2)</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Ruit</translation>
    </message>
    <message>
        <source>The grid turned 45 degrees, standing on its lowest cell</source>
        <translation>Het raster 45 graden gedraaid, staand op zijn laagste cel</translation>
    </message>
    <message>
        <source>X breaks</source>
        <translation>X-grenzen</translation>
    </message>
    <message>
        <source>The values at the cells&apos; boundaries along the x axis, one more than the cells a side, rising</source>
        <translation>De waarden op de celgrenzen langs de x-as, één meer dan de cellen per zijde, oplopend</translation>
    </message>
    <message>
        <source>Y breaks</source>
        <translation>Y-grenzen</translation>
    </message>
    <message>
        <source>The values at the cells&apos; boundaries along the y axis, one more than the cells a side, rising</source>
        <translation>De waarden op de celgrenzen langs de y-as, één meer dan de cellen per zijde, oplopend</translation>
    </message>
    <message>
        <source>X title</source>
        <translation>X-titel</translation>
    </message>
    <message>
        <source>Title of the x axis, at its arrow&apos;s head; empty: none</source>
        <translation>Titel van de x-as, bij de punt van zijn pijl; leeg: geen</translation>
    </message>
    <message>
        <source>Y title</source>
        <translation>Y-titel</translation>
    </message>
    <message>
        <source>Title of the y axis, at its arrow&apos;s head; empty: none</source>
        <translation>Titel van de y-as, bij de punt van zijn pijl; leeg: geen</translation>
    </message>
</context>
<context>
    <name>SvgCodePane</name>
    <message>
        <source>The generated SVG-code (may be edited before saving)</source>
        <translation>De gemaakte SVG-code (mag voor het opslaan worden bewerkt)</translation>
    </message>
    <message>
        <source>Values and labels</source>
        <translation>Waarden en labels</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Legenda-indeling</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Overige instellingen</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Build SVG code</source>
        <translation>SVG maken</translation>
    </message>
    <message>
        <source>Show the SVG code resulting from your settings</source>
        <translation>Toon de SVG-code die uit uw instellingen volgt</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>SVG opslaan</translation>
    </message>
    <message>
        <source>Save result to SVG-file</source>
        <translation>Resultaat opslaan in een SVG-bestand</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Show measures</source>
        <translation>Maten tonen</translation>
    </message>
    <message>
        <source>Diagram type</source>
        <translation>Diagramtype</translation>
    </message>
    <message>
        <source>Pie chart</source>
        <translation>Cirkeldiagram</translation>
    </message>
    <message>
        <source>Pie chart with circles</source>
        <translation>Cirkeldiagram met cirkels</translation>
    </message>
    <message>
        <source>Circle chart</source>
        <translation>Cirkelkaart</translation>
    </message>
    <message>
        <source>Bar chart</source>
        <translation>Staafdiagram</translation>
    </message>
    <message>
        <source>Sizes are in points (1 mm = 2.835 points). Build the SVG code, inspect it, then save it for your map.</source>
        <translation>Maten zijn in punten (1 mm = 2,835 punten). Maak de SVG-code, bekijk hem en sla hem op voor uw kaart.</translation>
    </message>
    <message>
        <source>Circle positions</source>
        <translation>Cirkelposities</translation>
    </message>
    <message>
        <source>Overlapping</source>
        <translation>Overlappend</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>Los van elkaar</translation>
    </message>
    <message>
        <source>Circle color: %1</source>
        <translation>Cirkelkleur: %1</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Kleur kiezen...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>The SVG code is incomplete or not valid XML. Save it anyway?</source>
        <translation>De SVG-code is onvolledig of geen geldige XML. Toch opslaan?</translation>
    </message>
    <message>
        <source>The file already exists. Do you want to overwrite it?</source>
        <translation>Bestand bestaat al. Moet het worden overschreven?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open legend...</source>
        <translation>Legenda &amp;openen...</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>Save &amp;legend</source>
        <translation>&amp;Legenda opslaan</translation>
    </message>
    <message>
        <source>Save legend &amp;as...</source>
        <translation>Legenda opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Save to file</source>
        <translation>SVG &amp;opslaan...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About Tobrimeer</source>
        <translation>&amp;Over Tobrimeer</translation>
    </message>
    <message>
        <source>Tobrimeer - Create SVG-legend for pie charts</source>
        <translation>Tobrimeer - SVG-legenda maken voor cirkeldiagrammen</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Wijzigingen in %1 opslaan?</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Number of categories in pie or bar chart</source>
        <translation>Aantal categorieën in cirkel- of staafdiagram</translation>
    </message>
    <message>
        <source>Object size</source>
        <translation>Objectgrootte</translation>
    </message>
    <message>
        <source>Radius of pie or circle chart, or height of bar chart in points</source>
        <translation>Straal van cirkeldiagram of cirkel, of hoogte van staafdiagram in punten</translation>
    </message>
    <message>
        <source>Legend width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Legend width in points</source>
        <translation>Breedte van de legenda in punten</translation>
    </message>
    <message>
        <source>Legend title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Legend title </source>
        <translation>Titel van de legenda</translation>
    </message>
    <message>
        <source>Description 1</source>
        <translation>Omschrijving 1</translation>
    </message>
    <message>
        <source>First line of description</source>
        <translation>Eerste regel van de omschrijving</translation>
    </message>
    <message>
        <source>Description 2</source>
        <translation>Omschrijving 2</translation>
    </message>
    <message>
        <source>Second line of description</source>
        <translation>Tweede regel van de omschrijving</translation>
    </message>
    <message>
        <source>Maximal value</source>
        <translation>Max. waarde</translation>
    </message>
    <message>
        <source>Maximal value for object in legend</source>
        <translation>Maximale waarde van het object in de legenda</translation>
    </message>
    <message>
        <source>Circle color</source>
        <translation>Cirkelkleur</translation>
    </message>
    <message>
        <source>Fill color for circle diagram</source>
        <translation>Vulkleur van de cirkelkaart</translation>
    </message>
    <message>
        <source>Label and color for each category</source>
        <translation>Label en kleur per categorie</translation>
    </message>
    <message>
        <source>Bar width</source>
        <translation>Staafbreedte</translation>
    </message>
    <message>
        <source>Bar width in points</source>
        <translation>Staafbreedte in punten</translation>
    </message>
    <message>
        <source>&amp;Import QGIS style...</source>
        <translation>QGIS-stijl &amp;importeren...</translation>
    </message>
    <message>
        <source>Which layer&apos;s legend?</source>
        <translation>De legenda van welke laag?</translation>
    </message>
    <message>
        <source>Taken from %1:</source>
        <translation>Overgenomen uit %1:</translation>
    </message>
    <message>
        <source>Imported %1. Build the SVG code to see the legend.</source>
        <translation>%1 geïmporteerd. Maak de SVG-code om de legenda te zien.</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Waarschuwing: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>The SVG code has changes that are not saved. Replace it with the help text?</source>
        <translation>De SVG-code heeft wijzigingen die niet zijn opgeslagen. Vervangen door de helptekst?</translation>
    </message>
    <message>
        <source>Save changes to the new legend?</source>
        <translation>Wijzigingen in de nieuwe legenda opslaan?</translation>
    </message>
    <message>
        <source>Tobrimeer %1
Writes the SVG code of map legends for pie charts, size circles and bar charts.

Categories beyond the sixth take their colours from the qualitative ColorBrewer palettes by Cynthia A. Brewer, Pennsylvania State University (colorbrewer2.org), under the Apache License 2.0.</source>
        <translation>Tobrimeer %1
Schrijft de SVG-code van kaartlegenda&apos;s voor cirkeldiagrammen, grootte-cirkels en staafdiagrammen.

Categorieën na de zesde krijgen hun kleuren uit de kwalitatieve ColorBrewer-paletten van Cynthia A. Brewer, Pennsylvania State University (colorbrewer2.org), onder de Apache License 2.0.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will not build: %2</source>
        <translation>met &quot;%1&quot; lukt het bouwen niet: %2</translation>
    </message>
    <message>
        <source>Saved %1, but %2</source>
        <translation>%1 opgeslagen, maar %2</translation>
    </message>
    <message>
        <source>Warnings: %1</source>
        <translation>Waarschuwingen: %1</translation>
    </message>
    <message>
        <source>&amp;Build SVG code</source>
        <translation>SVG &amp;maken</translation>
    </message>
    <message>
        <source>Show &amp;measures</source>
        <translation>Maten &amp;tonen</translation>
    </message>
    <message>
        <source>Classes only</source>
        <translation>Alleen klassen</translation>
    </message>
    <message>
        <source>&amp;Copy SVG code</source>
        <translation>SVG-code &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;ewerken</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Vierkanten</translation>
    </message>
    <message>
        <source>Bivariate grid</source>
        <translation>Bivariaat raster</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Shift+Enter starts a new line</source>
        <translation>Shift+Enter begint een nieuwe regel</translation>
    </message>
    <message>
        <source>Proportional lines</source>
        <translation>Proportionele lijnen</translation>
    </message>
    <message>
        <source>Colour ramp</source>
        <translation>Kleurverloop</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lagen</translation>
    </message>
    <message>
        <source>The legend&apos;s parts as named layers (Inkscape&apos;s) with stable ids</source>
        <translation>De delen van de legenda als benoemde lagen (die van Inkscape) met vaste id&apos;s</translation>
    </message>
</context>
<context>
    <name>legend</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Overloop bij drijvendekommaberekening</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Deling door nul bij drijvendekommaberekening</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige drijvendekommabewerking</translation>
    </message>
    <message>
        <source>Generate SVG code first!</source>
        <translation>Maak eerst de SVG-code!</translation>
    </message>
    <message>
        <source>Real number expected, with point as decimal sign!</source>
        <translation>Reëel getal verwacht, met een punt als decimaalteken!</translation>
    </message>
    <message>
        <source>Positive number expected!</source>
        <translation>Positief getal verwacht!</translation>
    </message>
    <message>
        <source>Listed values must be above 0</source>
        <translation>Opgegeven waarden moeten boven 0 liggen</translation>
    </message>
    <message>
        <source>Listed values of the bar chart must lie between 0 and the maximal value</source>
        <translation>Opgegeven waarden van het staafdiagram moeten tussen 0 en de maximale waarde liggen</translation>
    </message>
    <message>
        <source>The maximal value must be above 0 for nice or listed values</source>
        <translation>De maximale waarde moet boven 0 liggen voor rond of opgegeven waarden</translation>
    </message>
    <message>
        <source>The minimal value must be below the maximal value</source>
        <translation>De minimale waarde moet onder de maximale waarde liggen</translation>
    </message>
    <message>
        <source>The minimal size must not be negative</source>
        <translation>De minimale grootte mag niet negatief zijn</translation>
    </message>
    <message>
        <source>Measures in millimeters</source>
        <translation>Maten in millimeters</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is geen geldige drijvendekommawaarde</translation>
    </message>
    <message>
        <source>Font: a family name, without ; : { } &lt; &gt; &amp; \ or quotes</source>
        <translation>Lettertype: een familienaam, zonder ; : { } &lt; &gt; &amp; \ of aanhalingstekens</translation>
    </message>
    <message>
        <source>Title size: a number of points from %1 to %2, with one decimal at most</source>
        <translation>Titelgrootte: een aantal punten van %1 tot %2, met ten hoogste één decimaal</translation>
    </message>
    <message>
        <source>Description size: a number of points from %1 to %2, with one decimal at most</source>
        <translation>Omschrijvingsgrootte: een aantal punten van %1 tot %2, met ten hoogste één decimaal</translation>
    </message>
    <message>
        <source>Label size: a number of points from %1 to %2, with one decimal at most</source>
        <translation>Labelgrootte: een aantal punten van %1 tot %2, met ten hoogste één decimaal</translation>
    </message>
    <message>
        <source>font family &quot;%1&quot; is not on this machine; text is measured with %2</source>
        <translation>lettertype &quot;%1&quot; staat niet op deze computer; tekst wordt gemeten met %2</translation>
    </message>
    <message>
        <source>At most %1 categories can be drawn</source>
        <translation>Er kunnen ten hoogste %1 categorieën worden getekend</translation>
    </message>
    <message>
        <source>At most %1 values can be shown</source>
        <translation>Er kunnen ten hoogste %1 waarden worden getoond</translation>
    </message>
    <message>
        <source>Values: fixed, nice, or 1 to %1 numbers separated by ; or blanks</source>
        <translation>Waarden: vast, rond, of 1 tot %1 getallen gescheiden door ; of spaties</translation>
    </message>
    <message>
        <source>Scaling: area, flannery, linear, or an exponent above 0 and at most %1</source>
        <translation>Schaling: oppervlakte, flannery, lineair, of een exponent boven 0 en ten hoogste %1</translation>
    </message>
    <message>
        <source>Decimals: a whole number from 0 to %1, or empty</source>
        <translation>Decimalen: een geheel getal van 0 tot %1, of leeg</translation>
    </message>
    <message>
        <source>Legend width: %1mm</source>
        <translation>Breedte legenda: %1mm</translation>
    </message>
    <message>
        <source>Legend height: %1mm</source>
        <translation>Hoogte legenda: %1mm</translation>
    </message>
    <message>
        <source>Bar height: %1mm</source>
        <translation>Staafhoogte: %1mm</translation>
    </message>
    <message>
        <source>Bar width: %1mm</source>
        <translation>Staafbreedte: %1mm</translation>
    </message>
    <message>
        <source>Circle radius: %1mm</source>
        <translation>Cirkelstraal: %1mm</translation>
    </message>
    <message>
        <source>Circle diameter: %1mm</source>
        <translation>Cirkeldiameter: %1mm</translation>
    </message>
    <message>
        <source>%1 reaches %2 pt, beyond the legend&apos;s width of %3 pt; widen it to %4 or fit the width</source>
        <translation>%1 reikt tot %2 pt, voorbij de breedte van de legenda van %3 pt; maak hem %4 breed of kies een passende breedte</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>de tekst &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a circle</source>
        <translation>een cirkel</translation>
    </message>
    <message>
        <source>a box or bar</source>
        <translation>een vak of staaf</translation>
    </message>
    <message>
        <source>a line</source>
        <translation>een lijn</translation>
    </message>
    <message>
        <source>the pie</source>
        <translation>het cirkeldiagram</translation>
    </message>
    <message>
        <source>the texts &quot;%1&quot; and &quot;%2&quot; overlap</source>
        <translation>de teksten &quot;%1&quot; en &quot;%2&quot; overlappen</translation>
    </message>
    <message>
        <source>%1 more pairs of texts overlap</source>
        <translation>nog %1 paren teksten overlappen</translation>
    </message>
    <message>
        <source>category %1 has no colour</source>
        <translation>categorie %1 heeft geen kleur</translation>
    </message>
    <message>
        <source>categories %1 have no colour</source>
        <translation>categorieën %1 hebben geen kleur</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 en nog %2</translation>
    </message>
    <message>
        <source>the font measurement could not be loaded (%1); widths are estimated</source>
        <translation>de lettermeting kon niet worden geladen (%1); breedtes zijn geschat</translation>
    </message>
    <message>
        <source>Cannot read file %1. %2</source>
        <translation>Kan bestand %1 niet lezen. %2</translation>
    </message>
    <message>
        <source>It is larger than %1 MB</source>
        <translation>Het is groter dan %1 MB</translation>
    </message>
    <message>
        <source>Cannot create file %1. %2</source>
        <translation>Kan bestand %1 niet aanmaken. %2</translation>
    </message>
    <message>
        <source>Cannot write file %1. %2</source>
        <translation>Kan bestand %1 niet schrijven. %2</translation>
    </message>
    <message>
        <source>Legend file %1 %2</source>
        <translation>Legendabestand %1 %2</translation>
    </message>
    <message>
        <source>Legend file %1: %2</source>
        <translation>Legendabestand %1: %2</translation>
    </message>
    <message>
        <source>is not valid JSON: line %1, column %2</source>
        <translation>is geen geldige JSON: regel %1, kolom %2</translation>
    </message>
    <message>
        <source>holds a number too large to read</source>
        <translation>bevat een getal dat te groot is om te lezen</translation>
    </message>
    <message>
        <source>is not a legend file (not a JSON object)</source>
        <translation>is geen legendabestand (geen JSON-object)</translation>
    </message>
    <message>
        <source>is not a legend file (no %1 version)</source>
        <translation>is geen legendabestand (geen %1-versie)</translation>
    </message>
    <message>
        <source>%1 must be a whole number of at least 1</source>
        <translation>%1 moet een geheel getal van ten minste 1 zijn</translation>
    </message>
    <message>
        <source>has version %1; this program reads version %2 and earlier</source>
        <translation>heeft versie %1; dit programma leest versie %2 en eerder</translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation>%1 moet een tekst zijn</translation>
    </message>
    <message>
        <source>%1 must be one line without control characters</source>
        <translation>%1 moet één regel zonder stuurtekens zijn</translation>
    </message>
    <message>
        <source>%1 must be text without control characters</source>
        <translation>%1 moet tekst zonder stuurtekens zijn</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 moet %2 zijn</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>&quot;rows&quot; must be a list of objects with &quot;label&quot; and &quot;color&quot;</source>
        <translation>&quot;rows&quot; moet een lijst van objecten met &quot;label&quot; en &quot;color&quot; zijn</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>onbekende sleutel %1</translation>
    </message>
    <message>
        <source>unknown key %1 in row %2</source>
        <translation>onbekende sleutel %1 in rij %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a QGIS style or project: it is a Qt Quick (QML) file, which shares the .qml extension</source>
        <translation>%1 is geen QGIS-stijl of -project: het is een Qt Quick-bestand (QML), dat dezelfde extensie .qml heeft</translation>
    </message>
    <message>
        <source>%1 is not a QGIS style or project: it is not XML (%2 at byte %3)</source>
        <translation>%1 is geen QGIS-stijl of -project: het is geen XML (%2 bij byte %3)</translation>
    </message>
    <message>
        <source>%1 is not a QGIS style or project: it is XML without a &lt;qgis&gt; element</source>
        <translation>%1 is geen QGIS-stijl of -project: het is XML zonder &lt;qgis&gt;-element</translation>
    </message>
    <message>
        <source>is a raster style: a raster layer has no classes, diagrams or sizes for this legend</source>
        <translation>is een rasterstijl: een rasterlaag heeft geen klassen, diagrammen of groottes voor deze legenda</translation>
    </message>
    <message>
        <source>is a style of an older QGIS (0.9-1.x) that this program does not read; open it in a current QGIS and save the style again</source>
        <translation>is een stijl van een oudere QGIS (0.9-1.x) die dit programma niet leest; open hem in een actuele QGIS en sla de stijl opnieuw op</translation>
    </message>
    <message>
        <source>nothing to take: the layer is drawn with no renderer and has no pie or histogram diagram and no data-defined marker size switched on</source>
        <translation>niets over te nemen: de laag wordt zonder renderer getekend en heeft geen cirkel- of histogramdiagram en geen datagestuurde symboolgrootte aan staan</translation>
    </message>
    <message>
        <source>the marker size is data-defined without QGIS&apos;s size assistant (a size-scale transformer)</source>
        <translation>de symboolgrootte is datagestuurd zonder de grootte-assistent van QGIS (een size-scale transformer)</translation>
    </message>
    <message>
        <source>the marker size uses a curve, which the legend cannot follow</source>
        <translation>de symboolgrootte gebruikt een curve, die de legenda niet kan volgen</translation>
    </message>
    <message>
        <source>the size assistant&apos;s %1 is missing or not a number</source>
        <translation>de waarde %1 van de grootte-assistent ontbreekt of is geen getal</translation>
    </message>
    <message>
        <source>the size assistant&apos;s values do not describe a growing size</source>
        <translation>de waarden van de grootte-assistent beschrijven geen groeiende grootte</translation>
    </message>
    <message>
        <source>the marker sizes are in %1, which cannot be put on paper; set them in mm, points or inches</source>
        <translation>de symboolgroottes zijn in %1, wat niet op papier kan; geef ze op in mm, punten of inches</translation>
    </message>
    <message>
        <source>the diagram sizes are in %1, which cannot be put on paper; set them in mm, points or inches</source>
        <translation>de diagramgroottes zijn in %1, wat niet op papier kan; geef ze op in mm, punten of inches</translation>
    </message>
    <message>
        <source>the diagram&apos;s %1 is missing or not a number</source>
        <translation>de waarde %1 van het diagram ontbreekt of is geen getal</translation>
    </message>
    <message>
        <source>the diagram&apos;s sizes do not grow with its values</source>
        <translation>de groottes van het diagram groeien niet met de waarden mee</translation>
    </message>
    <message>
        <source>layer %1 has no legend to take: %2</source>
        <translation>laag %1 heeft geen legenda om over te nemen: %2</translation>
    </message>
    <message>
        <source>no layer of the project has a legend to take (classes, a pie or histogram diagram, or a data-defined marker size)</source>
        <translation>geen laag van het project heeft een legenda om over te nemen (klassen, een cirkel- of histogramdiagram, of een datagestuurde symboolgrootte)</translation>
    </message>
    <message>
        <source>%1 has no layer %2 with a legend to take; it has %3</source>
        <translation>%1 heeft geen laag %2 met een legenda om over te nemen; het heeft %3</translation>
    </message>
    <message>
        <source>%1 has several layers with a legend to take: %2; choose one</source>
        <translation>%1 heeft meerdere lagen met een legenda om over te nemen: %2; kies er een</translation>
    </message>
    <message>
        <source>%1 is not a zip archive that can be read</source>
        <translation>%1 is geen leesbaar zip-archief</translation>
    </message>
    <message>
        <source>%1: the project %2 in it cannot be unpacked</source>
        <translation>%1: het project %2 erin kan niet worden uitgepakt</translation>
    </message>
    <message>
        <source>%1: the project in it unpacks to more than %2 MB</source>
        <translation>%1: het project erin wordt uitgepakt groter dan %2 MB</translation>
    </message>
    <message>
        <source>%1 holds no QGIS project (.qgs)</source>
        <translation>%1 bevat geen QGIS-project (.qgs)</translation>
    </message>
    <message>
        <source>%1 is a .qgz project, but %2</source>
        <translation>%1 is een .qgz-project, maar %2</translation>
    </message>
    <message>
        <source>Class %1: its colour is %2 % opaque in QGIS; the legend fills it opaque.</source>
        <translation>Klasse %1: de kleur is in QGIS voor %2 % dekkend; de legenda vult hem volledig dekkend.</translation>
    </message>
    <message>
        <source>Rule %1 skipped: it is switched off in QGIS.</source>
        <translation>Regel %1 overgeslagen: hij staat uit in QGIS.</translation>
    </message>
    <message>
        <source>Rule %1 skipped: its symbol has no colour to take.</source>
        <translation>Regel %1 overgeslagen: het symbool heeft geen kleur om over te nemen.</translation>
    </message>
    <message>
        <source>%1 rules of a rule-based renderer.</source>
        <translation>%1 regels van een regelgebaseerde renderer.</translation>
    </message>
    <message>
        <source>The single symbol, as a key of one entry: %1.</source>
        <translation>Het enkele symbool, als sleutel met één item: %1.</translation>
    </message>
    <message>
        <source>The marker size follows a curve, which the legend cannot follow: the classes are taken without the sizes.</source>
        <translation>De symboolgrootte volgt een curve, die de legenda niet kan volgen: de klassen worden zonder de groottes overgenomen.</translation>
    </message>
    <message>
        <source>The box %1 is filled with the colour of its pattern (%2) in QGIS: here it is solid.</source>
        <translation>Het vak %1 heeft in QGIS een patroon (%2) in zijn kleur: hier is het effen.</translation>
    </message>
    <message>
        <source>Class %1 skipped: it is not drawn in QGIS.</source>
        <translation>Klasse %1 overgeslagen: ze wordt in QGIS niet getekend.</translation>
    </message>
    <message>
        <source>Class %1 skipped: its symbol has no colour to take.</source>
        <translation>Klasse %1 overgeslagen: het symbool heeft geen kleur om over te nemen.</translation>
    </message>
    <message>
        <source>%1 classes of a categorized renderer on %2.</source>
        <translation>%1 klassen van een gecategoriseerde renderer op %2.</translation>
    </message>
    <message>
        <source>%1 classes of a graduated renderer on %2.</source>
        <translation>%1 klassen van een gegradeerde renderer op %2.</translation>
    </message>
    <message>
        <source>The marker size is data-defined, not QGIS&apos;s size assistant: the classes are taken, the size is not.</source>
        <translation>De symboolgrootte is datagestuurd, niet via de grootte-assistent van QGIS: de klassen zijn overgenomen, de grootte niet.</translation>
    </message>
    <message>
        <source>The marker size is the expression %1, not QGIS&apos;s size assistant: the classes are taken, the size is not.</source>
        <translation>De symboolgrootte is de expressie %1, niet de grootte-assistent van QGIS: de klassen zijn overgenomen, de grootte niet.</translation>
    </message>
    <message>
        <source>The marker scales by area from a minimal size: the legend&apos;s circles follow QGIS&apos;s only approximately.</source>
        <translation>Het symbool schaalt naar oppervlakte vanaf een minimale grootte: de cirkels van de legenda volgen die van QGIS slechts bij benadering.</translation>
    </message>
    <message>
        <source>Marker size from the size assistant: diameter %1 %2 for %3, exponent %4.</source>
        <translation>Symboolgrootte uit de grootte-assistent: diameter %1 %2 voor %3, exponent %4.</translation>
    </message>
    <message>
        <source>Values from QGIS&apos;s size legend: %1.</source>
        <translation>Waarden uit de groottelegenda van QGIS: %1.</translation>
    </message>
    <message>
        <source>QGIS&apos;s size legend is separated; here the circles stand in the pie.</source>
        <translation>De groottelegenda van QGIS staat los; hier staan de cirkels in het cirkeldiagram.</translation>
    </message>
    <message>
        <source>The size legend&apos;s font (%1 %2) is not taken; --font and --label-size set the legend&apos;s.</source>
        <translation>Het lettertype van de groottelegenda (%1 %2) is niet overgenomen; --font en --label-size bepalen dat van de legenda.</translation>
    </message>
    <message>
        <source>The %1 diagram is not taken: only pie and histogram diagrams have a legend here.</source>
        <translation>Het diagram %1 is niet overgenomen: alleen cirkel- en histogramdiagrammen hebben hier een legenda.</translation>
    </message>
    <message>
        <source>The diagram is switched off in QGIS: not taken.</source>
        <translation>Het diagram staat uit in QGIS: niet overgenomen.</translation>
    </message>
    <message>
        <source>The diagram&apos;s attributes take the place of the renderer&apos;s classes.</source>
        <translation>De attributen van het diagram nemen de plaats in van de klassen van de renderer.</translation>
    </message>
    <message>
        <source>Attribute %1 skipped: its colour is not #rrggbb.</source>
        <translation>Attribuut %1 overgeslagen: de kleur is geen #rrggbb.</translation>
    </message>
    <message>
        <source>Pie diagram with %1 attributes, sizes in %2, %3.</source>
        <translation>Cirkeldiagram met %1 attributen, groottes in %2, %3.</translation>
    </message>
    <message>
        <source>Histogram diagram with %1 attributes, sizes in %2, %3.</source>
        <translation>Histogramdiagram met %1 attributen, groottes in %2, %3.</translation>
    </message>
    <message>
        <source>scaled by area</source>
        <translation>geschaald naar oppervlakte</translation>
    </message>
    <message>
        <source>scaled by diameter</source>
        <translation>geschaald naar diameter</translation>
    </message>
    <message>
        <source>one size</source>
        <translation>één grootte</translation>
    </message>
    <message>
        <source>QGIS draws diagrams no smaller than %1 %2 across; the legend&apos;s smallest circle (%3) is smaller.</source>
        <translation>QGIS tekent diagrammen niet kleiner dan %1 %2 doorsnede; de kleinste cirkel van de legenda (%3) is kleiner.</translation>
    </message>
    <message>
        <source>The diagram scales by area from a lower value above 0: the legend&apos;s circles follow QGIS&apos;s only approximately.</source>
        <translation>Het diagram schaalt naar oppervlakte vanaf een ondergrens boven 0: de cirkels van de legenda volgen die van QGIS slechts bij benadering.</translation>
    </message>
    <message>
        <source>Layer %1 of the project.</source>
        <translation>Laag %1 van het project.</translation>
    </message>
    <message>
        <source>Leader width: a number of points above 0 and at most %1</source>
        <translation>Lijndikte: een aantal punten boven 0 en hoogstens %1</translation>
    </message>
    <message>
        <source>the minimal size of %1 pt is not below the object size of %2 pt: small values get circles as large as the largest</source>
        <translation>de minimale grootte van %1 pt ligt niet onder de objectgrootte van %2 pt: kleine waarden krijgen cirkels zo groot als de grootste</translation>
    </message>
    <message>
        <source>the listed value %1 lies above the maximal value %2: its circle is larger than the maximal value&apos;s</source>
        <translation>de opgegeven waarde %1 ligt boven de maximale waarde %2: haar cirkel is groter dan die van de maximale waarde</translation>
    </message>
    <message>
        <source>the circle colour is empty: the circles are drawn black and hide one another</source>
        <translation>de cirkelkleur is leeg: de cirkels worden zwart getekend en bedekken elkaar</translation>
    </message>
    <message>
        <source>the colour of category %1: %2</source>
        <translation>de kleur van categorie %1: %2</translation>
    </message>
    <message>
        <source>the circle colour: %1</source>
        <translation>de cirkelkleur: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds ; or :, which changes the style beyond the colour</source>
        <translation>&quot;%1&quot; bevat ; of :, wat meer van de stijl verandert dan de kleur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has an opacity digit pair: QGIS draws it black, other readers see through it</source>
        <translation>&quot;%1&quot; heeft een cijferpaar voor de dekking: QGIS tekent het zwart, andere lezers kijken erdoorheen</translation>
    </message>
    <message>
        <source>colour names have no blanks: &quot;%1&quot; is %2 in QGIS but black elsewhere</source>
        <translation>kleurnamen hebben geen spaties: &quot;%1&quot; is %2 in QGIS maar elders zwart</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in quotes, which become part of the colour: SVG readers draw it black</source>
        <translation>&quot;%1&quot; staat tussen aanhalingstekens, die deel van de kleur worden: SVG-lezers tekenen het zwart</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: SVG readers draw it black or not at all</source>
        <translation>&quot;%1&quot; is geen kleur: SVG-lezers tekenen het zwart of helemaal niet</translation>
    </message>
    <message>
        <source>%1 %2 lies beyond the %3 categories and is not drawn</source>
        <translation>%1 %2 ligt buiten de %3 categorieën en wordt niet getekend</translation>
    </message>
    <message>
        <source>the thousands separator and the decimal mark are both &quot;%1&quot;: the numbers cannot be read</source>
        <translation>het scheidingsteken voor duizendtallen en het decimaalteken zijn allebei &quot;%1&quot;: de getallen zijn niet te lezen</translation>
    </message>
    <message>
        <source>%1 more colours are not drawn alike by every SVG reader</source>
        <translation>nog %1 kleuren worden niet door elke SVG-lezer gelijk getekend</translation>
    </message>
    <message>
        <source>Circle of %1: diameter %2mm</source>
        <translation>Cirkel van %1: diameter %2mm</translation>
    </message>
    <message>
        <source>no font file to measure &quot;%1&quot; with (install %2); widths are estimated on the wide side</source>
        <translation>geen letterbestand om &quot;%1&quot; mee te meten (installeer %2); breedtes zijn ruim geschat</translation>
    </message>
    <message>
        <source>is not UTF-8 text (line %1): save it as UTF-8</source>
        <translation>is geen UTF-8-tekst (regel %1): sla het op als UTF-8</translation>
    </message>
    <message>
        <source>%1 %2 keeps its single quotes as part of the value; cmd.exe and PowerShell quote with double quotes</source>
        <translation>bij %1 %2 horen de enkele aanhalingstekens bij de waarde; cmd.exe en PowerShell gebruiken dubbele aanhalingstekens</translation>
    </message>
    <message>
        <source>%1 is newer than its legend file and is kept; give --force to replace it</source>
        <translation>%1 is nieuwer dan het legendabestand en blijft bewaard; geef --force om het te vervangen</translation>
    </message>
    <message>
        <source>wrote %1</source>
        <translation>%1 geschreven</translation>
    </message>
    <message>
        <source>nothing to take: the layer&apos;s symbology is &quot;%1&quot;, without a pie or histogram diagram or a data-defined marker size switched on</source>
        <translation>niets over te nemen: de symbologie van de laag is &quot;%1&quot;, zonder taart- of histogramdiagram en zonder ingeschakelde data-gestuurde symboolgrootte</translation>
    </message>
    <message>
        <source>The point cluster&apos;s own renderer (&quot;%1&quot;) gives the classes.</source>
        <translation>De eigen weergave van de puntclusters (&quot;%1&quot;) geeft de klassen.</translation>
    </message>
    <message>
        <source>The point displacement&apos;s own renderer (&quot;%1&quot;) gives the classes.</source>
        <translation>De eigen weergave van de puntverplaatsing (&quot;%1&quot;) geeft de klassen.</translation>
    </message>
    <message>
        <source>The merged features&apos; own renderer (&quot;%1&quot;) gives the classes.</source>
        <translation>De eigen weergave van de samengevoegde objecten (&quot;%1&quot;) geeft de klassen.</translation>
    </message>
    <message>
        <source>Outline width: a number of points from 0 to %1</source>
        <translation>Omtrekdikte: een aantal punten van 0 tot %1</translation>
    </message>
    <message>
        <source>Fill opacity: a number from 0 to 1</source>
        <translation>Dekking van de vulling: een getal van 0 tot 1</translation>
    </message>
    <message>
        <source>the outline colour: %1</source>
        <translation>de omtrekkleur: %1</translation>
    </message>
    <message>
        <source>the value labels name listed values: with fixed or nice values they are not shown</source>
        <translation>de waardelabels horen bij opgegeven waarden: bij vaste of ronde waarden worden ze niet getoond</translation>
    </message>
    <message>
        <source>Labels from QGIS&apos;s size legend: %1.</source>
        <translation>Labels uit de groottelegenda van QGIS: %1.</translation>
    </message>
    <message>
        <source>Sizes in map units, taken as metres at the map&apos;s scale 1:%1.</source>
        <translation>Groottes in kaarteenheden, gelezen als meters op de schaal van de kaart 1:%1.</translation>
    </message>
    <message>
        <source>The diagram sizes are in map units: its classes and colours are taken, its sizes are not; give the map&apos;s scale (--map-scale) to take them.</source>
        <translation>De diagramgroottes zijn in kaarteenheden: de klassen en kleuren zijn overgenomen, de groottes niet; geef de schaal van de kaart (--map-scale) om ze over te nemen.</translation>
    </message>
    <message>
        <source>Single symbol</source>
        <translation>Enkel symbool</translation>
    </message>
    <message>
        <source>Categorized</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Graduated</source>
        <translation>Gradueel</translation>
    </message>
    <message>
        <source>Rule-based</source>
        <translation>Regel-gebaseerd</translation>
    </message>
    <message>
        <source>Point displacement</source>
        <translation>Verplaatsing punt</translation>
    </message>
    <message>
        <source>Point cluster</source>
        <translation>Cluster punten</translation>
    </message>
    <message>
        <source>Inverted polygons</source>
        <translation>Geïnverteerde polygonen</translation>
    </message>
    <message>
        <source>Merged features</source>
        <translation>Samengevoegde objecten</translation>
    </message>
    <message>
        <source>Heatmap</source>
        <translation>Heatmap</translation>
    </message>
    <message>
        <source>2.5 D</source>
        <translation>2.5 D</translation>
    </message>
    <message>
        <source>No symbols</source>
        <translation>Geen symbolen</translation>
    </message>
    <message>
        <source>Embedded symbols</source>
        <translation>Ingebedde symbolen</translation>
    </message>
    <message>
        <source>map units</source>
        <translation>kaarteenheden</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>procent</translation>
    </message>
    <message>
        <source>meters at scale</source>
        <translation>meters op schaal</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number or nice or fixed</source>
        <translation>&apos;%1&apos; is geen getal en ook geen nice of fixed</translation>
    </message>
    <message>
        <source>Style: classic or atlas</source>
        <translation>Stijl: klassiek (classic) of atlas</translation>
    </message>
    <message>
        <source>Start angle: a number of degrees from %1 to %2, or empty</source>
        <translation>Beginhoek: een aantal graden van %1 tot %2, of leeg</translation>
    </message>
    <message>
        <source>Direction: clockwise or counterclockwise, or empty</source>
        <translation>Richting: met de klok mee (clockwise) of tegen de klok in (counterclockwise), of leeg</translation>
    </message>
    <message>
        <source>%1 has no effect on %2</source>
        <translation>%1 heeft geen effect op %2</translation>
    </message>
    <message>
        <source>category %1 has no label</source>
        <translation>categorie %1 heeft geen label</translation>
    </message>
    <message>
        <source>categories %1 have no label</source>
        <translation>categorieën %1 hebben geen label</translation>
    </message>
    <message>
        <source>category %1 has the colour of an earlier category, so the key cannot tell them apart</source>
        <translation>categorie %1 heeft de kleur van een eerdere categorie, zodat de legenda ze niet onderscheidt</translation>
    </message>
    <message>
        <source>categories %1 have the colours of earlier categories, so the key cannot tell them apart</source>
        <translation>categorieën %1 hebben de kleuren van eerdere categorieën, zodat de legenda ze niet onderscheidt</translation>
    </message>
    <message>
        <source>no category is drawn: the category count is %1</source>
        <translation>er wordt geen categorie getekend: het aantal categorieën is %1</translation>
    </message>
    <message>
        <source>the circles of %1 cannot be told apart: their radii differ by less than their outline and a point</source>
        <translation>de cirkels van %1 zijn niet van elkaar te onderscheiden: hun stralen verschillen minder dan hun omtrek en een punt</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; was read as %3; for %4 leave %5 out</source>
        <translation>%1 &quot;%2&quot; is gelezen als %3; laat voor %4 %5 weg</translation>
    </message>
    <message>
        <source>Maximal value</source>
        <translation>Maximale waarde</translation>
    </message>
    <message>
        <source>Minimal value</source>
        <translation>Min. waarde</translation>
    </message>
    <message>
        <source>the point</source>
        <translation>de punt</translation>
    </message>
    <message>
        <source>the comma</source>
        <translation>de komma</translation>
    </message>
    <message>
        <source>Listed value</source>
        <translation>Opgegeven waarde</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldige gehele waarde</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>millimeters</source>
        <translation>millimeter</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punten</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>The %1 classes have one colour: QGIS tells them apart by size or line width, which the key&apos;s boxes do not show.</source>
        <translation>De %1 klassen hebben één kleur: QGIS onderscheidt ze door grootte of lijndikte, wat de vakjes van de legenda niet tonen.</translation>
    </message>
    <message>
        <source>%1 classes of a graduated renderer of sizes on %2, drawn at their sizes.</source>
        <translation>%1 klassen van een gegradueerde weergave van groottes op %2, op hun grootte getekend.</translation>
    </message>
    <message>
        <source>Class labels: rows or breaks</source>
        <translation>Klasselabels: rijen (rows) of grenzen (breaks)</translation>
    </message>
    <message>
        <source>Breaks: &apos;%1&apos; is not a number</source>
        <translation>Grenzen: &apos;%1&apos; is geen getal</translation>
    </message>
    <message>
        <source>Breaks: each value must be above the one before it, and %1 is not above %2</source>
        <translation>Grenzen: elke waarde moet boven de vorige liggen, en %1 ligt niet boven %2</translation>
    </message>
    <message>
        <source>Breaks: each value must be above the one before it, and %1 is not above %2; &quot;%3&quot; is read as %1: with &quot;%4&quot; as the thousands separator it is %5</source>
        <translation>Grenzen: elke waarde moet boven de vorige liggen, en %1 ligt niet boven %2; &quot;%3&quot; wordt gelezen als %1: met &quot;%4&quot; als scheidingsteken voor duizendtallen is het %5</translation>
    </message>
    <message>
        <source>Breaks: %1 classes need %2 break values, not %3</source>
        <translation>Grenzen: %1 klassen hebben %2 grenswaarden nodig, niet %3</translation>
    </message>
    <message>
        <source>Breaks: a key of break values needs at least one class</source>
        <translation>Grenzen: een legenda met grenswaarden heeft minstens één klasse nodig</translation>
    </message>
    <message>
        <source>Orientation: vertical or horizontal</source>
        <translation>Oriëntatie: verticaal (vertical) of horizontaal (horizontal)</translation>
    </message>
    <message>
        <source>Columns: a whole number from %1 to %2</source>
        <translation>Kolommen: een geheel getal van %1 tot %2</translation>
    </message>
    <message>
        <source>Key shape: box, outline, line or circle</source>
        <translation>Symbool: vakje (box), omtrek (outline), lijn (line) of cirkel (circle)</translation>
    </message>
    <message>
        <source>%1 columns for %2 rows of the key: drawn in %3</source>
        <translation>%1 kolommen voor %2 rijen van de legenda: getekend in %3</translation>
    </message>
    <message>
        <source>columns are used only by a vertical key of row labels</source>
        <translation>kolommen gelden alleen voor een verticale legenda met rijlabels</translation>
    </message>
    <message>
        <source>the break values are drawn only with class labels at the breaks</source>
        <translation>de grenswaarden worden alleen getekend met klasselabels op de grenzen</translation>
    </message>
    <message>
        <source>the no-data colour is not drawn without a no-data text</source>
        <translation>de kleur voor geen gegevens wordt niet getekend zonder tekst voor geen gegevens</translation>
    </message>
    <message>
        <source>the no-data colour: %1</source>
        <translation>de kleur voor geen gegevens: %1</translation>
    </message>
    <message>
        <source>the no-data colour is empty</source>
        <translation>de kleur voor geen gegevens is leeg</translation>
    </message>
    <message>
        <source>Break value</source>
        <translation>Grenswaarde</translation>
    </message>
    <message>
        <source>The class for features without a value is the key&apos;s no-data box, %1.</source>
        <translation>De klasse voor objecten zonder waarde is het vakje voor geen gegevens van de legenda, %1.</translation>
    </message>
    <message>
        <source>The ranges&apos; bounds are the key&apos;s %1 break values.</source>
        <translation>De grenzen van de klassen zijn de %1 grenswaarden van de legenda.</translation>
    </message>
    <message>
        <source>The ranges leave gaps or overlap: each class keeps its label beside its box.</source>
        <translation>De klassen laten gaten of overlappen: elke klasse houdt haar label naast haar vakje.</translation>
    </message>
    <message>
        <source>boxes that touch at the break values are drawn as boxes whatever the key shape</source>
        <translation>vakjes die aan de grenswaarden op elkaar aansluiten worden als vakjes getekend, welk symbool ook gekozen is</translation>
    </message>
    <message>
        <source>%1 reaches %2 pt: the legend is widened from the typed %3 pt to %4 pt to hold it with its margin</source>
        <translation>%1 reikt tot %2 pt: de legenda is verbreed van de getypte %3 pt tot %4 pt om het met zijn marge te bevatten</translation>
    </message>
    <message>
        <source>the bar scale leaves %1 without a label: too close to a labelled tick; a larger size or fewer values label it</source>
        <translation>de staafschaal laat %1 zonder label: te dicht bij een streepje met label; een grotere grootte of minder waarden geeft het een label</translation>
    </message>
    <message>
        <source>the break %1 is drawn as %2, rounded to the decimals set (%3); more decimals show it as typed</source>
        <translation>de grenswaarde %1 wordt als %2 getekend, afgerond op het ingestelde aantal decimalen (%3); meer decimalen tonen haar zoals getypt</translation>
    </message>
    <message>
        <source>the page cannot measure %1; it measures with %2: fit and wrap may differ (it measures exactly %3)</source>
        <translation>de pagina kan %1 niet meten; ze meet met %2: passend maken en afbreken kunnen afwijken (ze meet precies %3)</translation>
    </message>
    <message>
        <source>Palette: there is no palette &quot;%1&quot;; the palettes are %2</source>
        <translation>Palet: er is geen palet &quot;%1&quot;; de paletten zijn %2</translation>
    </message>
    <message>
        <source>Palette: there is no palette &quot;%1&quot;; perhaps %2</source>
        <translation>Palet: er is geen palet &quot;%1&quot;; misschien %2</translation>
    </message>
    <message>
        <source>Palette: %1 has %2 to %3 classes, not %4</source>
        <translation>Palet: %1 heeft %2 tot %3 klassen, niet %4</translation>
    </message>
    <message>
        <source>Legend width</source>
        <translation>Legendabreedte</translation>
    </message>
    <message>
        <source>Object size</source>
        <translation>Objectgrootte</translation>
    </message>
    <message>
        <source>Bar width</source>
        <translation>Staafbreedte</translation>
    </message>
    <message>
        <source>%1: a number expected, such as %2</source>
        <translation>%1: een getal verwacht, zoals %2</translation>
    </message>
    <message>
        <source>%1: a number above 0 expected, such as %2</source>
        <translation>%1: een getal groter dan 0 verwacht, zoals %2</translation>
    </message>
    <message>
        <source>%1 is %2 pt high, below the 6 pt that stays readable in print</source>
        <translation>%1 is %2 pt hoog, onder de 6 pt die in druk leesbaar blijft</translation>
    </message>
    <message>
        <source>%1 is %2 pt wide, below the 0.25 pt that a print still shows</source>
        <translation>%1 is %2 pt breed, onder de 0,25 pt die een afdruk nog toont</translation>
    </message>
    <message>
        <source>the outline</source>
        <translation>de omlijning</translation>
    </message>
    <message>
        <source>the frame</source>
        <translation>het kader</translation>
    </message>
    <message>
        <source>the key box of %1 (%2) stands %3:1 against the frame&apos;s fill, below 3:1, and has no outline that shows it: give it an outline or a stronger colour</source>
        <translation>het vakje van %1 (%2) staat %3:1 tegen de vulling van het kader, onder 3:1, en heeft geen omlijning die het toont: geef het een omlijning of een sterkere kleur</translation>
    </message>
    <message>
        <source>categories %1 and %2 (%3, %4) look alike to %5: their colour difference is %6, below 10</source>
        <translation>categorieën %1 en %2 (%3, %4) lijken gelijk voor %5: hun kleurverschil is %6, onder 10</translation>
    </message>
    <message>
        <source>a protan (red-blind) reader</source>
        <translation>een protanope (roodblinde) lezer</translation>
    </message>
    <message>
        <source>a deutan (green-blind) reader</source>
        <translation>een deuteranope (groenblinde) lezer</translation>
    </message>
    <message>
        <source>a tritan (blue-blind) reader</source>
        <translation>een tritanope (blauwblinde) lezer</translation>
    </message>
    <message>
        <source>%1 more pairs of neighbouring categories look alike to a colour-blind reader</source>
        <translation>nog %1 paren naburige categorieën lijken gelijk voor een kleurenblinde lezer</translation>
    </message>
    <message>
        <source>at %1 dpi the picture would be %2 by %3 pixels, more than %4 a side; choose a lower resolution</source>
        <translation>bij %1 dpi wordt de afbeelding %2 bij %3 pixels, meer dan %4 per zijde; kies een lagere resolutie</translation>
    </message>
    <message>
        <source>the legend could not be drawn as %1: %2</source>
        <translation>de legenda kon niet als %1 getekend worden: %2</translation>
    </message>
    <message>
        <source>%1 files are drawn by a module that could not be loaded: %2</source>
        <translation>%1-bestanden tekent een module die niet geladen kon worden: %2</translation>
    </message>
    <message>
        <source>this program writes SVG only; PNG and PDF files need the Linux program, or convert the SVG (Inkscape, rsvg-convert)</source>
        <translation>dit programma schrijft alleen SVG; PNG- en PDF-bestanden vragen het Linux-programma, of zet de SVG om (Inkscape, rsvg-convert)</translation>
    </message>
    <message>
        <source>the measures report is text; leave out --format %1</source>
        <translation>het matenrapport is tekst; laat --format %1 weg</translation>
    </message>
    <message>
        <source>Palette: %1 classes of the sequential palette %2, more than the seven whose steps a print still tells apart: fewer classes, or a diverging or qualitative palette</source>
        <translation>Palet: %1 klassen van het opeenvolgende palet %2, meer dan de zeven waarvan een afdruk de stappen nog onderscheidt: minder klassen, of een divergerend of kwalitatief palet</translation>
    </message>
    <message>
        <source>Listed values of proportional lines must fall, the widest line&apos;s first: %1 is not below %2</source>
        <translation>Opgesomde waarden van proportionele lijnen moeten dalen, die van de breedste lijn eerst: %1 ligt niet onder %2</translation>
    </message>
    <message>
        <source>The maximal value of proportional lines must be above 0</source>
        <translation>De maximale waarde van proportionele lijnen moet boven 0 liggen</translation>
    </message>
    <message>
        <source>The width of the maximal value&apos;s line (size) must be above 0 points</source>
        <translation>De breedte van de lijn van de maximale waarde (grootte) moet boven 0 punten liggen</translation>
    </message>
    <message>
        <source>the lines of %1 would be thinner than %2 pt, which print loses: drawn %2 pt wide</source>
        <translation>de lijnen van %1 zouden dunner zijn dan %2 pt, wat een afdruk verliest: %2 pt breed getekend</translation>
    </message>
    <message>
        <source>Width of the maximal value&apos;s line: %1mm</source>
        <translation>Breedte van de lijn van de maximale waarde: %1mm</translation>
    </message>
    <message>
        <source>Line of %1: width %2mm</source>
        <translation>Lijn van %1: breedte %2mm</translation>
    </message>
    <message>
        <source>%1 classes of a graduated renderer of line widths on %2, drawn as proportional lines at their widths.</source>
        <translation>%1 klassen van een gegradueerde weergave van lijnbreedten op %2, getekend als proportionele lijnen op hun breedte.</translation>
    </message>
    <message>
        <source>Key: none or classes</source>
        <translation>Sleutel: geen of klassen</translation>
    </message>
    <message>
        <source>The %1 classes stand beside the size symbols as their key, in one legend.</source>
        <translation>De %1 klassen staan als hun sleutel naast de groottesymbolen, in één legenda.</translation>
    </message>
    <message>
        <source>Marker size from the expression %1: diameter %2 %3 for %4, exponent %5.</source>
        <translation>Symboolgrootte uit de expressie %1: diameter %2 %3 voor %4, exponent %5.</translation>
    </message>
    <message>
        <source>Ramp length: a number of points above 0 and at most %1</source>
        <translation>Lengte van het verloop: een aantal punten boven 0 en hoogstens %1</translation>
    </message>
    <message>
        <source>Ramp colours: &apos;%1&apos; is not a colour every reader draws alike (a name, #rgb, #rrggbb or rgb(r, g, b))</source>
        <translation>Kleuren van het verloop: &apos;%1&apos; is geen kleur die elke lezer gelijk tekent (een naam, #rgb, #rrggbb of rgb(r, g, b))</translation>
    </message>
    <message>
        <source>Ramp colours: &apos;%1&apos; before = is not a number</source>
        <translation>Kleuren van het verloop: &apos;%1&apos; voor = is geen getal</translation>
    </message>
    <message>
        <source>Ramp colours: either every colour has its value (V=C) or none has one</source>
        <translation>Kleuren van het verloop: elke kleur heeft haar waarde (W=K) of geen enkele</translation>
    </message>
    <message>
        <source>Ramp colours: at least 2 colours separated by ; are needed, %1 given</source>
        <translation>Kleuren van het verloop: minstens 2 kleuren gescheiden door ; zijn nodig, %1 gegeven</translation>
    </message>
    <message>
        <source>Ramp colours: the value %1 is not above the value %2 before it</source>
        <translation>Kleuren van het verloop: de waarde %1 ligt niet boven de waarde %2 ervoor</translation>
    </message>
    <message>
        <source>Ramp colours: the value %1 lies outside the ramp, from %2 to %3</source>
        <translation>Kleuren van het verloop: de waarde %1 ligt buiten het verloop, van %2 tot %3</translation>
    </message>
    <message>
        <source>The ramp&apos;s minimal value %1 must be below its maximal value %2</source>
        <translation>De minimale waarde %1 van het verloop moet onder de maximale waarde %2 liggen</translation>
    </message>
    <message>
        <source>Listed values of the colour ramp must lie from its minimal value %1 to its maximal value %2</source>
        <translation>Opgegeven waarden van het kleurverloop moeten liggen van de minimale waarde %1 tot de maximale waarde %2</translation>
    </message>
    <message>
        <source>Their colours make a colour ramp from %1 to %2, for a legend of the type ramp.</source>
        <translation>Hun kleuren vormen een kleurverloop van %1 tot %2, voor een legenda van het type ramp.</translation>
    </message>
    <message>
        <source>The raster&apos;s singleband pseudocolour, as a colour ramp from %1 to %2.</source>
        <translation>De pseudokleur met één band van het raster, als kleurverloop van %1 tot %2.</translation>
    </message>
    <message>
        <source>the colour ramp&apos;s low end (%1) stands %2:1 against the frame&apos;s fill, below 3:1, and has no outline that shows it: give it an outline or a stronger colour</source>
        <translation>het lage einde (%1) van het kleurverloop staat %2:1 tegen de vulling van het kader, onder 3:1, en heeft geen omlijning die het toont: geef het een omlijning of een sterkere kleur</translation>
    </message>
    <message>
        <source>the colour ramp&apos;s high end (%1) stands %2:1 against the frame&apos;s fill, below 3:1, and has no outline that shows it: give it an outline or a stronger colour</source>
        <translation>het hoge einde (%1) van het kleurverloop staat %2:1 tegen de vulling van het kader, onder 3:1, en heeft geen omlijning die het toont: geef het een omlijning of een sterkere kleur</translation>
    </message>
    <message>
        <source>row %1: %2 %3 is not a number from %4 to %5</source>
        <translation>rij %1: %2 %3 is geen getal van %4 tot %5</translation>
    </message>
    <message>
        <source>row %1: pattern %2 is none of %3, nor &quot;lines ANGLE SPACING WIDTH&quot;</source>
        <translation>rij %1: patroon %2 is geen van %3, noch &quot;lines HOEK AFSTAND BREEDTE&quot;</translation>
    </message>
    <message>
        <source>Grid: a whole number of cells a side from %1 to %2</source>
        <translation>Raster: een geheel aantal cellen per zijde van %1 tot %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; is geen getal</translation>
    </message>
    <message>
        <source>%1: each value must be above the one before it, and %2 is not above %3</source>
        <translation>%1: elke waarde moet boven de vorige liggen, en %2 ligt niet boven %3</translation>
    </message>
    <message>
        <source>%1: a grid of %2 cells a side needs %3 break values, not %4</source>
        <translation>%1: een raster van %2 cellen per zijde heeft %3 grenswaarden nodig, niet %4</translation>
    </message>
    <message>
        <source>X breaks</source>
        <translation>X-grenzen</translation>
    </message>
    <message>
        <source>Y breaks</source>
        <translation>Y-grenzen</translation>
    </message>
    <message>
        <source>Palette: %1 is no bivariate scheme; a bivariate grid takes %2</source>
        <translation>Palet: %1 is geen bivariaat schema; een bivariaat raster neemt %2</translation>
    </message>
    <message>
        <source>Palette: %1 is a bivariate scheme, for a bivariate grid; the categories take the other palettes</source>
        <translation>Palet: %1 is een bivariaat schema, voor een bivariaat raster; de categorieën nemen de andere paletten</translation>
    </message>
    <message>
        <source>Palette: %1 has grids of %2 to %3 cells a side, not %4</source>
        <translation>Palet: %1 heeft rasters van %2 tot %3 cellen per zijde, niet %4</translation>
    </message>
</context>
</TS>
