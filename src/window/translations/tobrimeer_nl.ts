<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
</context>
<context>
    <name>SettingsGroup</name>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>fixed: the maximal value and its half, fifth and tenth; nice: four round values (1, 2, 5 x 10^k); or 1 to 8 values of your own, separated by ; or blanks</source>
        <translation>fixed: de maximale waarde en de helft, een vijfde en een tiende ervan; nice: vier ronde waarden (1, 2, 5 x 10^k); of 1 tot 8 eigen waarden, gescheiden door ; of spaties</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Schaling</translation>
    </message>
    <message>
        <source>How a value becomes a radius: area (the symbol&apos;s area follows the value), flannery, linear, or an exponent above 0 and at most 2</source>
        <translation>Hoe een waarde een straal wordt: area (de oppervlakte van het symbool volgt de waarde), flannery, linear, of een exponent boven 0 en ten hoogste 2</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Decimalen</translation>
    </message>
    <message>
        <source>Decimals of the value labels (0 to 15); empty: six significant digits</source>
        <translation>Decimalen van de waardelabels (0 tot 15); leeg: zes significante cijfers</translation>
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
        <source>Font size of the title in points</source>
        <translation>Lettergrootte van de titel in punten</translation>
    </message>
    <message>
        <source>Font size of the two descriptions in points</source>
        <translation>Lettergrootte van de twee omschrijvingen in punten</translation>
    </message>
    <message>
        <source>Font size of the category and value labels in points</source>
        <translation>Lettergrootte van de categorie- en waardelabels in punten</translation>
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
        <translation>Opslaan</translation>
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
        <source>The generated SVG-code (may be edited before saving)</source>
        <translation>De gemaakte SVG-code (mag voor het opslaan worden bewerkt)</translation>
    </message>
    <message>
        <source>Color of category %1: %2</source>
        <translation>Kleur van categorie %1: %2</translation>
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
        <source>Tobrimeer %1
Writes the SVG code of map legends for pie charts, size circles and bar charts.

Categories beyond the sixth take their colours from the ColorBrewer palettes Set1, Dark2 and Paired by Cynthia A. Brewer, Pennsylvania State University (colorbrewer2.org), under the Apache License 2.0.</source>
        <translation>Tobrimeer %1
Schrijft de SVG-code van kaartlegenda&apos;s voor cirkeldiagrammen, grootte-cirkels en staafdiagrammen.

Categorieën na de zesde krijgen hun kleuren uit de ColorBrewer-paletten Set1, Dark2 en Paired van Cynthia A. Brewer, Pennsylvania State University (colorbrewer2.org), onder de Apache License 2.0.</translation>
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
        <source>Values and labels</source>
        <translation>Waarden en labels</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Waarschuwing: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 opgeslagen</translation>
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
        <source>At most 100000 categories can be drawn</source>
        <translation>Er kunnen ten hoogste 100000 categorieën worden getekend</translation>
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
        <source>At most 8 values can be shown</source>
        <translation>Er kunnen ten hoogste 8 waarden worden getoond</translation>
    </message>
    <message>
        <source>Values: fixed, nice, or 1 to 8 numbers separated by ; or blanks</source>
        <translation>Waarden: fixed, nice, of 1 tot 8 getallen gescheiden door ; of spaties</translation>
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
        <translation>De maximale waarde moet boven 0 liggen voor nice of opgegeven waarden</translation>
    </message>
    <message>
        <source>Scaling: area, flannery, linear, or an exponent above 0 and at most 2</source>
        <translation>Schaling: area, flannery, linear, of een exponent boven 0 en ten hoogste 2</translation>
    </message>
    <message>
        <source>Decimals: a whole number from 0 to 15, or empty</source>
        <translation>Decimalen: een geheel getal van 0 tot 15, of leeg</translation>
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
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>&apos;&apos;%1&apos;&apos; is geen geldige gehele waarde</translation>
    </message>
    <message>
        <source>Legend width: %1</source>
        <translation>Breedte legenda: %1</translation>
    </message>
    <message>
        <source>Legend height: %1</source>
        <translation>Hoogte legenda: %1</translation>
    </message>
    <message>
        <source>Bar height: %1</source>
        <translation>Staafhoogte: %1</translation>
    </message>
    <message>
        <source>Bar width: %1</source>
        <translation>Staafbreedte: %1</translation>
    </message>
    <message>
        <source>Circle radius: %1</source>
        <translation>Cirkelstraal: %1</translation>
    </message>
    <message>
        <source>Circle diameter: %1</source>
        <translation>Cirkeldiameter: %1</translation>
    </message>
    <message>
        <source>Font: a family name, without ; : { } &lt; &gt; &amp; \ or quotes</source>
        <translation>Lettertype: een familienaam, zonder ; : { } &lt; &gt; &amp; \ of aanhalingstekens</translation>
    </message>
    <message>
        <source>Title size: a whole number of points from %1 to %2</source>
        <translation>Titelgrootte: een geheel aantal punten van %1 tot %2</translation>
    </message>
    <message>
        <source>Description size: a whole number of points from %1 to %2</source>
        <translation>Omschrijvingsgrootte: een geheel aantal punten van %1 tot %2</translation>
    </message>
    <message>
        <source>Label size: a whole number of points from %1 to %2</source>
        <translation>Labelgrootte: een geheel aantal punten van %1 tot %2</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot; reaches %2 pt, beyond the legend&apos;s width of %3 pt; widen it to %4 or fit the width</source>
        <translation>de tekst &quot;%1&quot; reikt tot %2 pt, voorbij de breedte van de legenda van %3 pt; maak hem %4 breed of kies een passende breedte</translation>
    </message>
    <message>
        <source>font family &quot;%1&quot; is not on this machine; text is measured with %2</source>
        <translation>lettertype &quot;%1&quot; staat niet op deze computer; tekst wordt gemeten met %2</translation>
    </message>
</context>
</TS>
