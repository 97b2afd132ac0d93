<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LauncherAnswers</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 → %2  (%3)</source>
        <translation>%1 → %2  (%3)</translation>
    </message>
</context>
<context>
    <name>SearchService</name>
    <message>
        <source>Open in KestuConvert</source>
        <translation>In KestuConvert öffnen</translation>
    </message>
</context>
<context>
    <name>categories</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Distance between two points, with the metre as base unit.</source>
        <translation>Abstand zwischen zwei Punkten, mit dem Meter als Basiseinheit.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Extent of a surface, with the square metre as base unit.</source>
        <translation>Ausdehnung einer Fläche, mit dem Quadratmeter als Basiseinheit.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Space taken up by a body or held by a container, with the cubic metre as base unit.</source>
        <translation>Raum, den ein Körper einnimmt oder ein Behälter fasst, mit dem Kubikmeter als Basiseinheit.</translation>
    </message>
    <message>
        <source>Dry volume</source>
        <translation>Trockenvolumen</translation>
    </message>
    <message>
        <source>Volume of grain, fruit and other loose goods heaped in a measure, with the cubic metre as base unit.</source>
        <translation>Volumen von Getreide, Obst und anderen Schüttgütern, in einem Maß gehäuft, mit dem Kubikmeter als Basiseinheit.</translation>
    </message>
    <message>
        <source>Cooking measures</source>
        <translation>Küchenmaße</translation>
    </message>
    <message>
        <source>Spoons, cups and other kitchen measures of volume, with the millilitre as base unit.</source>
        <translation>Löffel, Tassen und andere Volumenmaße der Küche, mit dem Milliliter als Basiseinheit.</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Amount of matter, what a balance compares, with the kilogram as base unit.</source>
        <translation>Die Menge an Materie, die eine Balkenwaage vergleicht; Basiseinheit ist das Kilogramm.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Duration of events and intervals between them, with the second as base unit.</source>
        <translation>Die Dauer von Ereignissen und von Abständen zwischen ihnen; Basiseinheit ist die Sekunde.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Thermodynamic temperature and the everyday temperature scales, with the kelvin as base unit.</source>
        <translation>Thermodynamische Temperatur und die Temperaturskalen des Alltags, mit dem Kelvin als Basiseinheit.</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Temperaturdifferenz</translation>
    </message>
    <message>
        <source>Size of a temperature step or interval (not a reading on a scale), with the kelvin as base unit.</source>
        <translation>Größe eines Temperaturschritts oder -intervalls (kein Ablesewert einer Skala), mit dem Kelvin als Basiseinheit.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Distance travelled per unit of time, with the metre per second as base unit.</source>
        <translation>Zurückgelegte Strecke je Zeiteinheit, mit dem Meter pro Sekunde als Basiseinheit.</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Tempo (Zeit je Strecke)</translation>
    </message>
    <message>
        <source>Time taken per unit of distance, the reciprocal of speed, with the second per metre as base unit.</source>
        <translation>Benötigte Zeit je Streckeneinheit, der Kehrwert der Geschwindigkeit, mit der Sekunde pro Meter als Basiseinheit.</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Rate of change of speed, with the metre per second squared as base unit.</source>
        <translation>Änderungsrate der Geschwindigkeit, mit dem Meter pro Quadratsekunde als Basiseinheit.</translation>
    </message>
    <message>
        <source>Plane angle</source>
        <translation>Ebener Winkel</translation>
    </message>
    <message>
        <source>Opening between two lines that meet, with the radian as base unit.</source>
        <translation>Öffnung zwischen zwei sich schneidenden Linien, mit dem Radiant als Basiseinheit.</translation>
    </message>
    <message>
        <source>Solid angle</source>
        <translation>Raumwinkel</translation>
    </message>
    <message>
        <source>Opening of a cone seen from its apex, with the steradian as base unit.</source>
        <translation>Öffnung eines Kegels von seiner Spitze aus gesehen, mit dem Steradiant als Basiseinheit.</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Winkelgeschwindigkeit</translation>
    </message>
    <message>
        <source>Rate of turning, with the radian per second as base unit.</source>
        <translation>Drehrate, mit dem Radiant pro Sekunde als Basiseinheit.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Number of repetitions per unit of time, with the hertz as base unit.</source>
        <translation>Anzahl der Wiederholungen je Zeiteinheit, mit dem Hertz als Basiseinheit.</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Typografie</translation>
    </message>
    <message>
        <source>Sizes of type, lines and page elements in printing and on screens, with the metre as base unit.</source>
        <translation>Größen von Schrift, Zeilen und Seitenelementen im Druck und auf Bildschirmen, mit dem Meter als Basiseinheit.</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Stückzahlen</translation>
    </message>
    <message>
        <source>Numbers of things counted in groups: pairs, dozens, grosses, reams and the large numbers, with one item as base unit.</source>
        <translation>Anzahlen von Dingen, in Gruppen gezählt: Paare, Dutzende, Gros, Ries und die großen Zahlwörter, mit einem Stück als Basiseinheit.</translation>
    </message>
    <message>
        <source>Ratios</source>
        <translation>Verhältnisse</translation>
    </message>
    <message>
        <source>Dimensionless ratios and fractions: percent, per mille, parts per million and logarithmic ratio levels, with the plain ratio as base unit.</source>
        <translation>Dimensionslose Verhältnisse und Anteile: Prozent, Promille, Millionstel und logarithmische Verhältnispegel, mit dem reinen Verhältnis als Basiseinheit.</translation>
    </message>
    <message>
        <source>Angle of slope</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Steepness of a road, roof or terrain as a ratio, percentage or angle, with the ratio of rise to run as base unit.</source>
        <translation>Neigung einer Straße, eines Dachs oder Geländes als Verhältnis, Prozentsatz oder Winkel, mit dem Verhältnis von Höhe zu Länge als Basiseinheit.</translation>
    </message>
    <message>
        <source>Angular acceleration</source>
        <translation>Winkelbeschleunigung</translation>
    </message>
    <message>
        <source>Rate of change of angular velocity, with the radian per second squared as base unit.</source>
        <translation>Änderungsrate der Winkelgeschwindigkeit, mit dem Radiant pro Quadratsekunde als Basiseinheit.</translation>
    </message>
    <message>
        <source>Print and screen resolution</source>
        <translation>Druck- und Bildschirmauflösung</translation>
    </message>
    <message>
        <source>Fineness of printing, scanning and displays as dots per length, with the dot per metre as base unit.</source>
        <translation>Feinheit von Druck, Scan und Bildschirm als Punkte je Länge, mit dem Punkt pro Meter als Basiseinheit.</translation>
    </message>
    <message>
        <source>Wavenumber</source>
        <translation>Wellenzahl</translation>
    </message>
    <message>
        <source>Number of waves per unit of length, the reciprocal of a wavelength, with the reciprocal metre as base unit.</source>
        <translation>Anzahl der Wellen je Längeneinheit, der Kehrwert der Wellenlänge, mit dem reziproken Meter als Basiseinheit.</translation>
    </message>
    <message>
        <source>Musical interval</source>
        <translation>Musikalisches Intervall</translation>
    </message>
    <message>
        <source>Distance between two pitches as a frequency ratio, in octaves, semitones and cents, with the plain frequency ratio as base unit.</source>
        <translation>Abstand zwischen zwei Tonhöhen als Frequenzverhältnis, in Oktaven, Halbtönen und Cent, mit dem reinen Frequenzverhältnis als Basiseinheit.</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Push or pull on a body, in newtons (kg·m/s²).</source>
        <translation>Druck oder Zug auf einen Körper, in Newton (kg·m/s²).</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Force per unit area, in pascals (N/m²); also stress.</source>
        <translation>Kraft je Flächeneinheit, in Pascal (N/m²); auch mechanische Spannung.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Work, heat and energy, in joules (N·m = W·s).</source>
        <translation>Arbeit, Wärme und Energie, in Joule (N·m = W·s).</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Rate of doing work or transferring energy, in watts (J/s).</source>
        <translation>Verrichtete Arbeit oder übertragene Energie je Zeit, in Watt (J/s).</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Drehmoment</translation>
    </message>
    <message>
        <source>Turning effect of a force about an axis, in newton metres.</source>
        <translation>Drehwirkung einer Kraft um eine Achse, in Newtonmeter.</translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Mass times velocity, in kilogram metres per second (N·s).</source>
        <translation>Masse mal Geschwindigkeit, in Kilogrammmeter pro Sekunde (N·s).</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Mass per unit volume, in kilograms per cubic metre.</source>
        <translation>Masse je Volumeneinheit, in Kilogramm pro Kubikmeter.</translation>
    </message>
    <message>
        <source>Specific volume</source>
        <translation>Spezifisches Volumen</translation>
    </message>
    <message>
        <source>Volume per unit mass, the reciprocal of density, in cubic metres per kilogram.</source>
        <translation>Volumen je Masseneinheit, der Kehrwert der Dichte, in Kubikmeter pro Kilogramm.</translation>
    </message>
    <message>
        <source>Linear density</source>
        <translation>Längenbezogene Masse</translation>
    </message>
    <message>
        <source>Mass per unit length, in kilograms per metre; includes yarn counts.</source>
        <translation>Masse je Längeneinheit, in Kilogramm pro Meter; mit den Garnnummern.</translation>
    </message>
    <message>
        <source>Area density</source>
        <translation>Flächenbezogene Masse</translation>
    </message>
    <message>
        <source>Mass per unit area, in kilograms per square metre; includes paper and fabric weights.</source>
        <translation>Masse je Flächeneinheit, in Kilogramm pro Quadratmeter; mit Papier- und Stoffgewichten.</translation>
    </message>
    <message>
        <source>Mass flow</source>
        <translation>Massenstrom</translation>
    </message>
    <message>
        <source>Mass passing per unit time, in kilograms per second.</source>
        <translation>Durchfließende Masse je Zeiteinheit, in Kilogramm pro Sekunde.</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Volume passing per unit time, in cubic metres per second.</source>
        <translation>Durchfließendes Volumen je Zeiteinheit, in Kubikmeter pro Sekunde.</translation>
    </message>
    <message>
        <source>Dynamic viscosity</source>
        <translation>Dynamische Viskosität</translation>
    </message>
    <message>
        <source>Resistance of a fluid to shear flow, in pascal seconds.</source>
        <translation>Widerstand eines Fluids gegen Scherströmung, in Pascalsekunden.</translation>
    </message>
    <message>
        <source>Kinematic viscosity</source>
        <translation>Kinematische Viskosität</translation>
    </message>
    <message>
        <source>Dynamic viscosity divided by density, in square metres per second.</source>
        <translation>Dynamische Viskosität geteilt durch die Dichte, in Quadratmeter pro Sekunde.</translation>
    </message>
    <message>
        <source>Surface tension</source>
        <translation>Oberflächenspannung</translation>
    </message>
    <message>
        <source>Force per unit length along a liquid surface, in newtons per metre.</source>
        <translation>Kraft je Längeneinheit entlang einer Flüssigkeitsoberfläche, in Newton pro Meter.</translation>
    </message>
    <message>
        <source>Fuel economy</source>
        <translation>Kraftstoffverbrauch</translation>
    </message>
    <message>
        <source>Distance travelled per amount of fuel, or fuel used per distance, on a base of kilometres per litre.</source>
        <translation>Gefahrene Strecke je Kraftstoffmenge oder verbrauchter Kraftstoff je Strecke, auf der Basis Kilometer pro Liter.</translation>
    </message>
    <message>
        <source>Electric-vehicle consumption</source>
        <translation>Verbrauch von Elektrofahrzeugen</translation>
    </message>
    <message>
        <source>Electric energy used per distance, or distance per energy, on a base of kilowatt-hours per 100 kilometres.</source>
        <translation>Verbrauchte elektrische Energie je Strecke oder Strecke je Energie, auf der Basis Kilowattstunden pro 100 Kilometer.</translation>
    </message>
    <message>
        <source>Specific energy</source>
        <translation>Spezifische Energie</translation>
    </message>
    <message>
        <source>Energy per unit mass, in joules per kilogram; heating values and battery energy.</source>
        <translation>Energie je Masseneinheit, in Joule pro Kilogramm; Heizwerte und Batterieenergie.</translation>
    </message>
    <message>
        <source>Energy density</source>
        <translation>Energiedichte</translation>
    </message>
    <message>
        <source>Energy per unit volume, in joules per cubic metre; includes heating values of gases and fuels.</source>
        <translation>Energie je Volumeneinheit, in Joule pro Kubikmeter; mit den Heizwerten von Gasen und Brennstoffen.</translation>
    </message>
    <message>
        <source>Specific heat capacity</source>
        <translation>Spezifische Wärmekapazität</translation>
    </message>
    <message>
        <source>Heat needed to warm a unit mass by one degree, in joules per kilogram kelvin.</source>
        <translation>Wärme, die eine Masseneinheit um ein Grad erwärmt, in Joule pro Kilogramm und Kelvin.</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>Rate of heat flow through a material per unit area and temperature gradient, in watts per metre kelvin.</source>
        <translation>Wärmestrom durch einen Stoff je Fläche und Temperaturgefälle, in Watt pro Meter und Kelvin.</translation>
    </message>
    <message>
        <source>Heat transfer coefficient</source>
        <translation>Wärmedurchgangskoeffizient</translation>
    </message>
    <message>
        <source>Heat flow per unit area and temperature difference, in watts per square metre kelvin; also the U-value.</source>
        <translation>Wärmestrom je Fläche und Temperaturdifferenz, in Watt pro Quadratmeter und Kelvin; auch der U-Wert.</translation>
    </message>
    <message>
        <source>Thermal insulance</source>
        <translation>Wärmedurchlasswiderstand</translation>
    </message>
    <message>
        <source>Resistance of a layer to heat flow per unit area, in square metre kelvins per watt; the R-value.</source>
        <translation>Widerstand einer Schicht gegen den Wärmestrom je Fläche, in Quadratmeter-Kelvin pro Watt; der R-Wert.</translation>
    </message>
    <message>
        <source>Heat flux density</source>
        <translation>Wärmestromdichte</translation>
    </message>
    <message>
        <source>Heat or radiant power per unit area, in watts per square metre; includes irradiance.</source>
        <translation>Wärme- oder Strahlungsleistung je Fläche, in Watt pro Quadratmeter; mit der Bestrahlungsstärke.</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Leistungspegel</translation>
    </message>
    <message>
        <source>Power on a linear scale in watts, or as a logarithmic level in decibels or nepers against a stated reference power.</source>
        <translation>Leistung auf linearer Skala in Watt oder als logarithmischer Pegel in Dezibel oder Neper gegenüber einer angegebenen Bezugsleistung.</translation>
    </message>
    <message>
        <source>Sound pressure level</source>
        <translation>Schalldruckpegel</translation>
    </message>
    <message>
        <source>Sound pressure in pascals, or as a level in decibels or nepers against a stated reference pressure.</source>
        <translation>Schalldruck in Pascal oder als Pegel in Dezibel oder Neper gegenüber einem angegebenen Bezugsdruck.</translation>
    </message>
    <message>
        <source>Moment of inertia</source>
        <translation>Trägheitsmoment</translation>
    </message>
    <message>
        <source>Resistance of a body to changes of its rotation, in kilogram square metres.</source>
        <translation>Widerstand eines Körpers gegen Änderungen seiner Drehung, in Kilogramm-Quadratmeter.</translation>
    </message>
    <message>
        <source>Power-to-weight ratio</source>
        <translation>Leistung pro Masse (Leistungsgewicht)</translation>
    </message>
    <message>
        <source>Power per unit mass of a vehicle or engine, in watts per kilogram; also its reciprocal, mass per power.</source>
        <translation>Leistung je Masse eines Fahrzeugs oder Motors, in Watt pro Kilogramm; auch der Kehrwert, Masse je Leistung.</translation>
    </message>
    <message>
        <source>Molar energy</source>
        <translation>Molare Energie</translation>
    </message>
    <message>
        <source>Energy per amount of substance, in joules per mole; also energies per particle.</source>
        <translation>Energie je Stoffmenge, in Joule pro Mol; auch Energien je Teilchen.</translation>
    </message>
    <message>
        <source>Spring rate</source>
        <translation>Federrate</translation>
    </message>
    <message>
        <source>Stiffness of a spring or structure, force per unit deflection, in newtons per metre.</source>
        <translation>Steifigkeit einer Feder oder eines Bauteils, Kraft je Auslenkung, in Newton pro Meter.</translation>
    </message>
    <message>
        <source>Electric current</source>
        <translation>Elektrische Stromstärke</translation>
    </message>
    <message>
        <source>Rate of flow of electric charge, in amperes.</source>
        <translation>Fluss elektrischer Ladung je Zeit, in Ampere.</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Electric potential difference and electromotive force, in volts.</source>
        <translation>Elektrische Potenzialdifferenz und elektromotorische Kraft, in Volt.</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Widerstand</translation>
    </message>
    <message>
        <source>Electric resistance and impedance, in ohms.</source>
        <translation>Elektrischer Widerstand und Impedanz, in Ohm.</translation>
    </message>
    <message>
        <source>Conductance</source>
        <translation>Leitwert</translation>
    </message>
    <message>
        <source>Electric conductance and admittance, the inverse of resistance, in siemens.</source>
        <translation>Elektrischer Leitwert und Admittanz, der Kehrwert des Widerstands, in Siemens.</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Ability to store electric charge per volt, in farads.</source>
        <translation>Fähigkeit, elektrische Ladung je Volt zu speichern, in Farad.</translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation>Induktivität</translation>
    </message>
    <message>
        <source>Magnetic flux linked per ampere of current, in henries.</source>
        <translation>Verketteter magnetischer Fluss je Ampere Strom, in Henry.</translation>
    </message>
    <message>
        <source>Electric charge</source>
        <translation>Elektrische Ladung</translation>
    </message>
    <message>
        <source>Quantity of electricity, in coulombs.</source>
        <translation>Elektrizitätsmenge, in Coulomb.</translation>
    </message>
    <message>
        <source>Magnetic flux</source>
        <translation>Magnetischer Fluss</translation>
    </message>
    <message>
        <source>Total magnetic field through a surface, in webers.</source>
        <translation>Gesamtes Magnetfeld durch eine Fläche, in Weber.</translation>
    </message>
    <message>
        <source>Magnetic flux density</source>
        <translation>Magnetische Flussdichte</translation>
    </message>
    <message>
        <source>Strength of a magnetic field as flux per area (the B field), in teslas.</source>
        <translation>Stärke eines Magnetfelds als Fluss je Fläche (das B-Feld), in Tesla.</translation>
    </message>
    <message>
        <source>Magnetic field strength</source>
        <translation>Magnetische Feldstärke</translation>
    </message>
    <message>
        <source>Magnetising field (the H field), in amperes per metre.</source>
        <translation>Magnetisierendes Feld (das H-Feld), in Ampere pro Meter.</translation>
    </message>
    <message>
        <source>Luminous intensity</source>
        <translation>Lichtstärke</translation>
    </message>
    <message>
        <source>Light given out by a source in one direction, weighted for the human eye, in candelas.</source>
        <translation>Von einer Quelle in eine Richtung abgegebenes Licht, nach dem menschlichen Auge gewichtet, in Candela.</translation>
    </message>
    <message>
        <source>Luminous flux</source>
        <translation>Lichtstrom</translation>
    </message>
    <message>
        <source>Total light given out by a source, weighted for the human eye, in lumens.</source>
        <translation>Gesamtes von einer Quelle abgegebenes Licht, nach dem menschlichen Auge gewichtet, in Lumen.</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Luminous flux falling on a surface per area, in lux.</source>
        <translation>Auf eine Fläche fallender Lichtstrom je Fläche, in Lux.</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Leuchtdichte</translation>
    </message>
    <message>
        <source>Brightness of a surface: luminous intensity per area seen, in candelas per square metre.</source>
        <translation>Helligkeit einer Fläche: Lichtstärke je gesehener Fläche, in Candela pro Quadratmeter.</translation>
    </message>
    <message>
        <source>Radioactivity</source>
        <translation>Radioaktivität</translation>
    </message>
    <message>
        <source>Activity of a radioactive source, decays per second, in becquerels.</source>
        <translation>Aktivität einer radioaktiven Quelle, Zerfälle je Sekunde, in Becquerel.</translation>
    </message>
    <message>
        <source>Absorbed dose</source>
        <translation>Energiedosis</translation>
    </message>
    <message>
        <source>Energy of ionising radiation absorbed per mass of matter, in grays.</source>
        <translation>Von Materie je Masse aufgenommene Energie ionisierender Strahlung, in Gray.</translation>
    </message>
    <message>
        <source>Equivalent dose</source>
        <translation>Äquivalentdosis</translation>
    </message>
    <message>
        <source>Dose of ionising radiation weighted for its harm to the body, in sieverts.</source>
        <translation>Dosis ionisierender Strahlung, nach ihrer Schädlichkeit für den Körper gewichtet, in Sievert.</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Ionendosis</translation>
    </message>
    <message>
        <source>Charge of the ions that X or gamma rays free in a mass of air, in coulombs per kilogram.</source>
        <translation>Ladung der Ionen, die Röntgen- oder Gammastrahlen in einer Luftmasse freisetzen, in Coulomb pro Kilogramm.</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Stoffmenge</translation>
    </message>
    <message>
        <source>Number of elementary entities (atoms, molecules, ions), counted in moles.</source>
        <translation>Anzahl elementarer Teilchen (Atome, Moleküle, Ionen), in Mol gezählt.</translation>
    </message>
    <message>
        <source>Molar concentration</source>
        <translation>Stoffmengenkonzentration</translation>
    </message>
    <message>
        <source>Amount of a dissolved substance per volume of solution, in moles per cubic metre.</source>
        <translation>Stoffmenge eines gelösten Stoffs je Volumen der Lösung, in Mol pro Kubikmeter.</translation>
    </message>
    <message>
        <source>Catalytic activity</source>
        <translation>Katalytische Aktivität</translation>
    </message>
    <message>
        <source>Rate at which a catalyst or enzyme converts a substance, in katals.</source>
        <translation>Geschwindigkeit, mit der ein Katalysator oder Enzym einen Stoff umsetzt, in Katal.</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>Datenmenge</translation>
    </message>
    <message>
        <source>Amount of digital information, counted in bits and bytes, with decimal and binary multiples.</source>
        <translation>Menge digitaler Information, in Bits und Bytes gezählt, mit dezimalen und binären Vielfachen.</translation>
    </message>
    <message>
        <source>Data rate</source>
        <translation>Datenrate</translation>
    </message>
    <message>
        <source>Amount of information moved per time, in bits per second.</source>
        <translation>Übertragene Informationsmenge je Zeit, in Bit pro Sekunde.</translation>
    </message>
    <message>
        <source>Shoe sizes (men)</source>
        <translation>Schuhgrößen (Herren)</translation>
    </message>
    <message>
        <source>Men&apos;s shoe sizes of the UK, U.S., EU, Mondopoint and Japanese systems, matched by foot length.</source>
        <translation>Herrenschuhgrößen der britischen, US-amerikanischen, EU-, Mondopoint- und japanischen Systeme, über die Fußlänge zugeordnet.</translation>
    </message>
    <message>
        <source>Shoe sizes (women)</source>
        <translation>Schuhgrößen (Damen)</translation>
    </message>
    <message>
        <source>Women&apos;s shoe sizes of the UK, U.S., EU, Mondopoint and Japanese systems, matched by foot length.</source>
        <translation>Damenschuhgrößen der britischen, US-amerikanischen, EU-, Mondopoint- und japanischen Systeme, über die Fußlänge zugeordnet.</translation>
    </message>
    <message>
        <source>Shoe sizes (children)</source>
        <translation>Schuhgrößen (Kinder)</translation>
    </message>
    <message>
        <source>Children&apos;s shoe sizes of the UK, U.S., EU, Mondopoint and Japanese systems, matched by foot length.</source>
        <translation>Kinderschuhgrößen der britischen, US-amerikanischen, EU-, Mondopoint- und japanischen Systeme, über die Fußlänge zugeordnet.</translation>
    </message>
    <message>
        <source>Ring sizes</source>
        <translation>Ringgrößen</translation>
    </message>
    <message>
        <source>Finger ring sizes of the U.S., UK, ISO, French, Japanese and diameter systems, matched by inside circumference.</source>
        <translation>Ringgrößen der US-amerikanischen, britischen, ISO-, französischen, japanischen und Durchmesser-Systeme, über den Innenumfang zugeordnet.</translation>
    </message>
    <message>
        <source>Hat sizes</source>
        <translation>Hutgrößen</translation>
    </message>
    <message>
        <source>Hat sizes of the U.S., UK, metric and inch systems, matched by head circumference.</source>
        <translation>Hutgrößen der US-amerikanischen, britischen, metrischen und Zoll-Systeme, über den Kopfumfang zugeordnet.</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Kleidergrößen</translation>
    </message>
    <message>
        <source>Women&apos;s dress and men&apos;s suit, shirt and trouser sizes of several countries, matched by body measure.</source>
        <translation>Damenkleider- sowie Herrenanzug-, Hemd- und Hosengrößen mehrerer Länder, über das Körpermaß zugeordnet.</translation>
    </message>
    <message>
        <source>Electric field strength</source>
        <translation>Elektrische Feldstärke</translation>
    </message>
    <message>
        <source>Force on a unit charge, or voltage per distance, in volts per metre.</source>
        <translation>Kraft auf eine Einheitsladung oder Spannung je Strecke, in Volt pro Meter.</translation>
    </message>
    <message>
        <source>Electric dipole moment</source>
        <translation>Elektrisches Dipolmoment</translation>
    </message>
    <message>
        <source>Separation of positive and negative charge, charge times distance, in coulomb metres.</source>
        <translation>Trennung positiver und negativer Ladung, Ladung mal Abstand, in Coulombmeter.</translation>
    </message>
    <message>
        <source>Electrical resistivity</source>
        <translation>Spezifischer Widerstand</translation>
    </message>
    <message>
        <source>Resistance of a material to current, for a unit cube of it, in ohm metres.</source>
        <translation>Widerstand eines Stoffs gegen den Strom, für einen Einheitswürfel davon, in Ohmmeter.</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Elektrische Leitfähigkeit</translation>
    </message>
    <message>
        <source>Ability of a material to carry current, the inverse of resistivity, in siemens per metre.</source>
        <translation>Fähigkeit eines Stoffs, Strom zu leiten, der Kehrwert des spezifischen Widerstands, in Siemens pro Meter.</translation>
    </message>
    <message>
        <source>Magnetomotive force</source>
        <translation>Magnetische Durchflutung</translation>
    </message>
    <message>
        <source>Drive of a magnetic circuit, current times turns, in ampere-turns.</source>
        <translation>Antrieb eines magnetischen Kreises, Strom mal Windungszahl, in Amperewindungen.</translation>
    </message>
    <message>
        <source>Current density</source>
        <translation>Stromdichte</translation>
    </message>
    <message>
        <source>Electric current per cross-section of a conductor, in amperes per square metre.</source>
        <translation>Elektrischer Strom je Querschnitt eines Leiters, in Ampere pro Quadratmeter.</translation>
    </message>
    <message>
        <source>Wire gauge</source>
        <translation>Drahtstärke</translation>
    </message>
    <message>
        <source>Equivalent dose rate</source>
        <translation>Äquivalentdosisleistung</translation>
    </message>
    <message>
        <source>Equivalent or effective dose received per time, in sieverts per second; shown by survey meters and dosimeters.</source>
        <translation>Je Zeit aufgenommene Äquivalent- oder effektive Dosis, in Sievert pro Sekunde; wie sie Messgeräte und Dosimeter anzeigen.</translation>
    </message>
    <message>
        <source>Absorbed dose rate</source>
        <translation>Energiedosisleistung</translation>
    </message>
    <message>
        <source>Energy of ionising radiation absorbed per mass and time, in grays per second.</source>
        <translation>Je Masse und Zeit aufgenommene Energie ionisierender Strahlung, in Gray pro Sekunde.</translation>
    </message>
    <message>
        <source>Exposure rate</source>
        <translation>Ionendosisleistung</translation>
    </message>
    <message>
        <source>Exposure to X or gamma rays per time, in coulombs per kilogram per second.</source>
        <translation>Ionendosis durch Röntgen- oder Gammastrahlen je Zeit, in Coulomb pro Kilogramm und Sekunde.</translation>
    </message>
    <message>
        <source>Molality</source>
        <translation>Molalität</translation>
    </message>
    <message>
        <source>Amount of dissolved substance per mass of solvent, in moles per kilogram.</source>
        <translation>Stoffmenge des gelösten Stoffs je Masse des Lösungsmittels, in Mol pro Kilogramm.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Diameter of round wire and tubing, thickness of sheet and bore of shotguns, in metres, with the American, British and Birmingham wire gauges, the U.S. sheet gauges, the shotgun gauge and the French catheter scale.</source>
        <translation>Durchmesser von Runddraht und Schläuchen, Dicke von Blechen und Laufweite von Schrotflinten, in Meter, mit den amerikanischen, britischen und Birminghamer Drahtlehren, den US-amerikanischen Blechlehren, dem Flintenkaliber und der Charrière-Skala für Katheter.</translation>
    </message>
    <message>
        <source>Luminous efficacy</source>
        <translation>Lichtausbeute</translation>
    </message>
    <message>
        <source>Light given out for the power a source takes, in lumens per watt.</source>
        <translation>Abgegebenes Licht je aufgenommener Leistung einer Quelle, in Lumen pro Watt.</translation>
    </message>
    <message>
        <source>Photosynthetic photon flux density</source>
        <translation>Photosynthetische Photonenflussdichte</translation>
    </message>
    <message>
        <source>Photons of plant-usable light (400 nm to 700 nm) arriving on a surface, in moles of photons per square metre and second.</source>
        <translation>Auf eine Fläche treffende Photonen des für Pflanzen nutzbaren Lichts (400 nm bis 700 nm), in Mol Photonen pro Quadratmeter und Sekunde.</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Blindleistung</translation>
    </message>
    <message>
        <source>The power that swings between source and load in an alternating-current circuit without doing work, in vars.</source>
        <translation>Die Leistung, die in einem Wechselstromkreis zwischen Quelle und Last hin- und herpendelt, ohne Arbeit zu verrichten, in Var.</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Scheinleistung</translation>
    </message>
    <message>
        <source>The product of the root-mean-square voltage and current of an alternating-current circuit, in volt-amperes.</source>
        <translation>Das Produkt der Effektivwerte von Spannung und Strom eines Wechselstromkreises, in Voltampere.</translation>
    </message>
    <message>
        <source>Entropy and heat capacity</source>
        <translation>Entropie und Wärmekapazität</translation>
    </message>
    <message>
        <source>Entropy, and the heat that warms a whole body by one degree, in joules per kelvin.</source>
        <translation>Entropie sowie die Wärme, die einen ganzen Körper um ein Grad erwärmt, in Joule pro Kelvin.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>Energy multiplied by time, or momentum by distance: the quantity of the Planck constant, in joule seconds.</source>
        <translation>Energie mal Zeit oder Impuls mal Weg: die Größe der Planck-Konstante, in Joulesekunden.</translation>
    </message>
    <message>
        <source>Thermal resistance</source>
        <translation>Wärmewiderstand</translation>
    </message>
    <message>
        <source>Temperature difference across a body for each watt of heat flowing through it, in kelvins per watt; heat sinks and building elements are rated by it.</source>
        <translation>Temperaturdifferenz über einem Körper je Watt Wärme, die durch ihn fließt, in Kelvin pro Watt; Kühlkörper und Bauteile von Gebäuden werden danach bewertet.</translation>
    </message>
    <message>
        <source>Permittivity</source>
        <translation>Permittivität</translation>
    </message>
    <message>
        <source>How strongly a material holds electric field energy, in farads per metre.</source>
        <translation>Wie stark ein Stoff die Energie eines elektrischen Feldes speichert, in Farad pro Meter.</translation>
    </message>
    <message>
        <source>Magnetic permeability</source>
        <translation>Magnetische Permeabilität</translation>
    </message>
    <message>
        <source>How strongly a material carries magnetic flux, in henries per metre.</source>
        <translation>Wie gut ein Stoff magnetischen Fluss leitet, in Henry pro Meter.</translation>
    </message>
    <message>
        <source>Magnetic dipole moment</source>
        <translation>Magnetisches Dipolmoment</translation>
    </message>
    <message>
        <source>The strength of a magnet, current loop or particle as a magnetic dipole, in ampere square metres (joules per tesla).</source>
        <translation>Die Stärke eines Magneten, einer Leiterschleife oder eines Teilchens als magnetischer Dipol, in Ampere-Quadratmeter (Joule pro Tesla).</translation>
    </message>
    <message>
        <source>Gas flow at standard conditions</source>
        <translation>Gasdurchfluss im Normzustand</translation>
    </message>
    <message>
        <source>Flow of gas counted as the volume it would fill at stated reference conditions, which is an amount of substance per time; in moles per second, treating the gas as ideal.</source>
        <translation>Gasdurchfluss, gezählt als das Volumen, das das Gas bei angegebenen Bezugsbedingungen einnähme, also eine Stoffmenge je Zeit; in Mol pro Sekunde, wobei das Gas als ideal angenommen wird.</translation>
    </message>
    <message>
        <source>Rock permeability</source>
        <translation>Gesteinspermeabilität</translation>
    </message>
    <message>
        <source>How easily a fluid flows through rock or another porous medium, an area; in square metres, with the darcy of petroleum engineering.</source>
        <translation>Wie leicht ein Fluid durch Gestein oder ein anderes poröses Medium fließt, der Dimension nach eine Fläche; in Quadratmeter, mit dem Darcy der Erdöltechnik.</translation>
    </message>
    <message>
        <source>Bra sizes</source>
        <translation>BH-Größen</translation>
    </message>
    <message>
        <source>Bra band and cup sizes of the UK, the United States, continental Europe (EN 13402) and France, matched by underbust girth and by the bust girth less the underbust girth.</source>
        <translation>BH-Unterbrustweiten und Körbchengrößen Großbritanniens, der USA, Kontinentaleuropas (EN 13402) und Frankreichs, über den Unterbrustumfang und den Brustumfang abzüglich des Unterbrustumfangs zugeordnet.</translation>
    </message>
    <message>
        <source>Euro legacy currencies</source>
        <translation>Vom Euro abgelöste Währungen</translation>
    </message>
    <message>
        <source>The national currencies the euro replaced, at their conversion rates fixed by law, in euros.</source>
        <translation>Die nationalen Währungen, die der Euro abgelöst hat, zu ihren gesetzlich festgelegten Umrechnungskursen, in Euro.</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Wasserhärte</translation>
    </message>
    <message>
        <source>Calcium and magnesium dissolved in water, counted as calcium carbonate, in milligrams of CaCO3 per litre.</source>
        <translation>In Wasser gelöstes Calcium und Magnesium, als Calciumcarbonat gerechnet, in Milligramm CaCO3 je Liter.</translation>
    </message>
    <message>
        <source>Sieve sizes</source>
        <translation>Siebgrößen</translation>
    </message>
    <message>
        <source>Test sieve numbers of ASTM E11 and the nominal openings they stand for.</source>
        <translation>Prüfsiebnummern nach ASTM E11 und die Nennmaschenweiten, für die sie stehen.</translation>
    </message>
    <message>
        <source>All-purpose flour</source>
        <translation>Weizenmehl Type 405</translation>
    </message>
    <message>
        <source>All-purpose wheat flour measured by volume or by weight, at 125 g to the U.S. cup: USDA FoodData Central&apos;s weight, which the spooned-and-levelled cup of baking charts (120 g) comes within 5 % of. Base unit the gram.</source>
        <translation>Allzweck-Weizenmehl, nach Volumen oder Gewicht gemessen, mit 125 g je US-Cup: der Wert von USDA FoodData Central, dem der mit dem Löffel gefüllte und glatt gestrichene Cup der Backtabellen (120 g) bis auf 5 % nahekommt. Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Bread flour</source>
        <translation>Weizenmehl Type 550</translation>
    </message>
    <message>
        <source>Bread (strong) wheat flour measured by volume or by weight, at 120 g to the U.S. cup: flour spooned into the measure and levelled, as baking charts give it (USDA FoodData Central&apos;s 137 g is for a cup filled more firmly). Base unit the gram.</source>
        <translation>Kleberstarkes Weizenmehl für Brot, nach Volumen oder Gewicht gemessen, mit 120 g je US-Cup: Mehl, das mit dem Löffel in das Maß gefüllt und glatt gestrichen wird, wie Backtabellen es angeben (die 137 g von USDA FoodData Central gelten für einen fester gefüllten Cup). Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Whole-wheat flour</source>
        <translation>Weizenvollkornmehl</translation>
    </message>
    <message>
        <source>Whole-wheat (wholemeal) flour measured by volume or by weight, at 113 g to the U.S. cup: flour spooned into the measure and levelled, as baking charts give it (USDA FoodData Central gives 120 g). Base unit the gram.</source>
        <translation>Weizenvollkornmehl, nach Volumen oder Gewicht gemessen, mit 113 g je US-Cup: Mehl, das mit dem Löffel in das Maß gefüllt und glatt gestrichen wird, wie Backtabellen es angeben (USDA FoodData Central nennt 120 g). Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Granulated sugar</source>
        <translation>Kristallzucker</translation>
    </message>
    <message>
        <source>White granulated sugar measured by volume or by weight, at 200 g to the U.S. cup: USDA FoodData Central&apos;s weight, which the spooned-and-levelled cup of baking charts (198 g) comes within 5 % of. Base unit the gram.</source>
        <translation>Weißer Kristallzucker, nach Volumen oder Gewicht gemessen, mit 200 g je US-Cup: der Wert von USDA FoodData Central, dem der mit dem Löffel gefüllte und glatt gestrichene Cup der Backtabellen (198 g) bis auf 5 % nahekommt. Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Brown sugar</source>
        <translation>Brauner Zucker</translation>
    </message>
    <message>
        <source>Light or dark brown sugar measured by volume or by weight, at 220 g to the U.S. cup: USDA FoodData Central&apos;s weight for sugar pressed down firmly, as recipes ask for brown sugar, and levelled; baking charts&apos; packed cup (213 g) comes within 5 % of it. Base unit the gram.</source>
        <translation>Heller oder dunkler brauner Zucker, nach Volumen oder Gewicht gemessen, mit 220 g je US-Cup: der Wert von USDA FoodData Central für Zucker, der fest angedrückt, wie es Rezepte bei braunem Zucker verlangen, und glatt gestrichen wird; der gepresste Cup der Backtabellen (213 g) kommt ihm bis auf 5 % nahe. Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Powdered sugar</source>
        <translation>Puderzucker</translation>
    </message>
    <message>
        <source>Powdered (confectioners&apos;, icing) sugar measured by volume or by weight, at 113 g to the U.S. cup: unsifted sugar spooned into the measure and levelled, as baking charts give it (USDA FoodData Central gives 120 g). Base unit the gram.</source>
        <translation>Puderzucker (Staubzucker), nach Volumen oder Gewicht gemessen, mit 113 g je US-Cup: ungesiebter Zucker, der mit dem Löffel in das Maß gefüllt und glatt gestrichen wird, wie Backtabellen es angeben (USDA FoodData Central nennt 120 g). Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Butter</translation>
    </message>
    <message>
        <source>Butter measured by volume or by weight, at 227 g to the U.S. cup (a U.S. stick, half a cup, is about 113 g): an average for butter pressed into the measure and levelled. Base unit the gram.</source>
        <translation>Butter, nach Volumen oder Gewicht gemessen, mit 227 g je US-Cup (ein US-Stick, ein halber Cup, wiegt etwa 113 g): ein Mittelwert für Butter, die in das Maß gedrückt und glatt gestrichen wird. Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Reis</translation>
    </message>
    <message>
        <source>Uncooked long-grain white rice measured by volume or by weight, at 185 g to the U.S. cup: USDA FoodData Central&apos;s weight, for rice poured into the measure and levelled. Base unit the gram.</source>
        <translation>Ungekochter weißer Langkornreis, nach Volumen oder Gewicht gemessen, mit 185 g je US-Cup: der Wert von USDA FoodData Central für Reis, der in das Maß geschüttet und glatt gestrichen wird. Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Rolled oats</source>
        <translation>Haferflocken</translation>
    </message>
    <message>
        <source>Dry rolled oats (old-fashioned or quick) measured by volume or by weight, at 89 g to the U.S. cup: oats spooned into the measure and levelled, as baking charts give them (USDA FoodData Central gives 81 g). Base unit the gram.</source>
        <translation>Trockene Haferflocken (kernig oder zart), nach Volumen oder Gewicht gemessen, mit 89 g je US-Cup: Haferflocken, die mit dem Löffel in das Maß gefüllt und glatt gestrichen werden, wie Backtabellen es angeben (USDA FoodData Central nennt 81 g). Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Honey</source>
        <translation>Honig</translation>
    </message>
    <message>
        <source>Honey measured by volume or by weight, at 339 g to the U.S. cup: an average for honey spooned or poured into the measure and levelled at the brim. Base unit the gram.</source>
        <translation>Honig, nach Volumen oder Gewicht gemessen, mit 339 g je US-Cup: ein Mittelwert für Honig, der mit dem Löffel oder durch Gießen in das Maß gefüllt und am Rand glatt gestrichen wird. Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Milk</source>
        <translation>Milch</translation>
    </message>
    <message>
        <source>Whole cow&apos;s milk measured by volume or by weight, at 244 g to the U.S. cup: an average for milk poured into the measure level with its mark. Base unit the gram.</source>
        <translation>Kuhvollmilch, nach Volumen oder Gewicht gemessen, mit 244 g je US-Cup: ein Mittelwert für Milch, die bis zur Markierung in das Maß gegossen wird. Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Water measured by volume or by weight, at 0.998 2 g to the millilitre (pure water at 20 °C, about 236.2 g to the U.S. cup): the measure filled level with its mark. Base unit the gram.</source>
        <translation>Wasser, nach Volumen oder Gewicht gemessen, mit 0,998 2 g je Milliliter (reines Wasser bei 20 °C, etwa 236,2 g je US-Cup): das Maß bis zur Markierung gefüllt. Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Table salt</source>
        <translation>Speisesalz</translation>
    </message>
    <message>
        <source>Fine table salt measured by volume or by weight, at 18 g to the U.S. tablespoon (6 g to the teaspoon): salt spooned into the measure and levelled, where USDA FoodData Central and baking charts agree. Base unit the gram.</source>
        <translation>Feines Speisesalz, nach Volumen oder Gewicht gemessen, mit 18 g je US-Esslöffel (6 g je Teelöffel): Salz, das mit dem Löffel in das Maß gefüllt und glatt gestrichen wird; hier stimmen USDA FoodData Central und Backtabellen überein. Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Cocoa powder</source>
        <translation>Kakaopulver</translation>
    </message>
    <message>
        <source>Unsweetened cocoa powder measured by volume or by weight, at 86 g to the U.S. cup: USDA FoodData Central&apos;s weight, which the spooned-and-levelled cup of baking charts (84 g) comes within 5 % of. Base unit the gram.</source>
        <translation>Ungesüßtes Kakaopulver, nach Volumen oder Gewicht gemessen, mit 86 g je US-Cup: der Wert von USDA FoodData Central, dem der mit dem Löffel gefüllte und glatt gestrichene Cup der Backtabellen (84 g) bis auf 5 % nahekommt. Basiseinheit ist das Gramm.</translation>
    </message>
    <message>
        <source>Vegetable oil</source>
        <translation>Pflanzenöl</translation>
    </message>
    <message>
        <source>Liquid vegetable oil (canola, sunflower, soybean and the like) measured by volume or by weight, at 218 g to the U.S. cup: the measure filled level with its mark. Base unit the gram.</source>
        <translation>Flüssiges Pflanzenöl (Raps-, Sonnenblumen-, Sojaöl und Ähnliches), nach Volumen oder Gewicht gemessen, mit 218 g je US-Cup: das Maß bis zur Markierung gefüllt. Basiseinheit ist das Gramm.</translation>
    </message>
</context>
<context>
    <name>kestu::AboutDialog</name>
    <message>
        <source>About KestuConvert</source>
        <translation>Über KestuConvert</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Build:</translation>
    </message>
    <message>
        <source>Converter between units of measure</source>
        <translation>Umrechner für Maßeinheiten</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the KestuConvert developers</source>
        <translation>Copyright (C) 2026 die Entwickler von KestuConvert</translation>
    </message>
</context>
<context>
    <name>kestu::AdvancedDialog</name>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>&amp;Base Unit</source>
        <translation>&amp;Basiseinheit</translation>
    </message>
    <message>
        <source>&amp;Numeric</source>
        <translation>&amp;Numerisch</translation>
    </message>
    <message>
        <source>Infrequently Used &amp;Prefix</source>
        <translation>Selten verwendetes &amp;Präfix</translation>
    </message>
    <message>
        <source>Use &amp;Expressions</source>
        <translation>&amp;Ausdrücke verwenden</translation>
    </message>
    <message>
        <source>Expressions:</source>
        <translation>Ausdrücke:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>Na&amp;ch:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
</context>
<context>
    <name>kestu::CategoriesEditor</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>&amp;Systems Related</source>
        <translation>Verknüpfte &amp;Systeme</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Change &amp;Icon...</source>
        <translation>Sy&amp;mbol ändern...</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
</context>
<context>
    <name>kestu::CategoryPageWidget</name>
    <message>
        <source>System/Group:</source>
        <translation>System/Gruppe:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Ergebnisse:</translation>
    </message>
    <message>
        <source>Swap the From and To units (%1)</source>
        <translation>Von- und Nach-Einheit tauschen (%1)</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Kop&amp;ieren</translation>
    </message>
    <message>
        <source>Copy the first answer (%1)</source>
        <translation>Das erste Ergebnis kopieren (%1)</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Alle kopieren</translation>
    </message>
    <message>
        <source>Cook&apos;s</source>
        <translation>Küche</translation>
    </message>
    <message>
        <source>Fractions in the answer: the nearest 1/N, or the cook&apos;s eighths and thirds</source>
        <translation>Brüche im Ergebnis: das nächste 1/N oder die Achtel und Drittel der Küche</translation>
    </message>
</context>
<context>
    <name>kestu::CategoryPicker</name>
    <message>
        <source>Go to a category: open the list or type the first letters of its name</source>
        <translation>Zu einer Kategorie wechseln: die Liste öffnen oder die ersten Buchstaben ihres Namens tippen</translation>
    </message>
    <message>
        <source>Cooking by weight</source>
        <translation>Kochen nach Gewicht</translation>
    </message>
</context>
<context>
    <name>kestu::DialogLayout</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kestu::FactorDialog</name>
    <message>
        <source>Conversion Factor</source>
        <translation>Umrechnungsfaktor</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>kestu::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Einheit:</translation>
    </message>
    <message>
        <source>  — %1</source>
        <translation>  — %1</translation>
    </message>
</context>
<context>
    <name>kestu::HelpViewer</name>
    <message>
        <source>KestuConvert Help</source>
        <translation>KestuConvert-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>KestuConvert Help - %1</source>
        <translation>KestuConvert-Hilfe – %1</translation>
    </message>
</context>
<context>
    <name>kestu::HistoryWindow</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Filter: any part of a conversion</source>
        <translation>Filter: ein beliebiger Teil einer Umrechnung</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>&amp;Go to Conversion</source>
        <translation>&amp;Zur Umrechnung</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Leeren...</translation>
    </message>
    <message>
        <source>%1 %2 = %3</source>
        <translation>%1 %2 = %3</translation>
    </message>
    <message>
        <source>Clear the whole history of conversions?</source>
        <translation>Den ganzen Verlauf der Umrechnungen leeren?</translation>
    </message>
</context>
<context>
    <name>kestu::IconDialog</name>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>&amp;Filename:</source>
        <translation>&amp;Dateiname:</translation>
    </message>
    <message>
        <source>&amp;Current Icon:</source>
        <translation>&amp;Aktuelles Symbol:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Du&amp;rchsuchen...</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.exe *.dll *.png *.svg);;Programs (*.exe);;Libraries (*.dll);;Icons (*.ico);;Pictures (*.png *.svg);;All Files (*)</source>
        <translation>Symboldateien (*.ico *.exe *.dll *.png *.svg);;Programme (*.exe);;Bibliotheken (*.dll);;Symbole (*.ico);;Bilder (*.png *.svg);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>kestu::NameDialog</name>
    <message>
        <source>Unit Name</source>
        <translation>Einheitenname</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
</context>
<context>
    <name>kestu::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Significant &amp;Digits:</source>
        <translation>Signifikante &amp;Stellen:</translation>
    </message>
    <message>
        <source>&amp;Thousands Separators</source>
        <translation>&amp;Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>Thousandths &amp;Separators</source>
        <translation>Trennzeichen in den &amp;Nachkommastellen</translation>
    </message>
    <message>
        <source>Show &amp;Abbreviations</source>
        <translation>&amp;Abkürzungen anzeigen</translation>
    </message>
    <message>
        <source>Show Infrequently Used &amp;Prefixes</source>
        <translation>Selten verwendete &amp;Präfixe anzeigen</translation>
    </message>
    <message>
        <source>Allow &amp;Editing</source>
        <translation>&amp;Bearbeiten erlauben</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>Sp&amp;rache:</translation>
    </message>
    <message>
        <source>Used from the next start.</source>
        <translation>Gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Show Alternative &amp;Formats</source>
        <translation>Alternative &amp;Formate anzeigen</translation>
    </message>
    <message>
        <source>Con&amp;vert as You Type</source>
        <translation>Beim Tippen &amp;umrechnen</translation>
    </message>
    <message>
        <source>&amp;Copy Answers as Shown</source>
        <translation>Ergebnisse wie angezeigt &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Update currency rates at start-up when older than</source>
        <translation>Wechselkurse beim Start aktualisieren, &amp;wenn älter als</translation>
    </message>
    <message>
        <source>Currency amounts with the significant di&amp;gits</source>
        <translation>Währungsbeträge mit den si&amp;gnifikanten Stellen</translation>
    </message>
    <message>
        <source>Cook&apos;s fractions (eighths and thirds)</source>
        <translation>Küchenbrüche (Achtel und Drittel)</translation>
    </message>
    <message>
        <source>Fractions in a&amp;nswers:</source>
        <translation>Brüch&amp;e in Ergebnissen:</translation>
    </message>
    <message>
        <source>U.S.</source>
        <translation>US-amerikanisch</translation>
    </message>
    <message>
        <source>British</source>
        <translation>britisch</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metrisch</translation>
    </message>
    <message>
        <source>as the system says</source>
        <translation>wie das System es vorgibt</translation>
    </message>
    <message>
        <source>Units &amp;with national forms:</source>
        <translation>Einheiten mit &amp;Landesvarianten:</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>the number of days after which the rates are updated</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Keep a history of conversions</source>
        <translation>Umrechnungs&amp;verlauf führen</translation>
    </message>
</context>
<context>
    <name>kestu::PairsMenu</name>
    <message>
        <source>Un&amp;pin Current Pair</source>
        <translation>Anheften &amp;aufheben</translation>
    </message>
    <message>
        <source>&amp;Pin Current Pair</source>
        <translation>&amp;Aktuelles Paar anheften</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Recent Conversions</source>
        <translation>Letzte Umrechnungen</translation>
    </message>
</context>
<context>
    <name>kestu::ProgramGroupInstaller</name>
    <message>
        <source>KestuConvert Help</source>
        <translation>KestuConvert-Hilfe</translation>
    </message>
    <message>
        <source>KestuConvert Information</source>
        <translation>KestuConvert-Informationen</translation>
    </message>
</context>
<context>
    <name>kestu::ProgramHelp</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Die Hilfe konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>kestu::RatesUpdater</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kestu::ReadMeDialog</name>
    <message>
        <source>KestuConvert Read Me Information</source>
        <translation>KestuConvert – Liesmich</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>kestu::SearchField</name>
    <message>
        <source>Search units and categories, or ask &quot;60 mph to km/h&quot; (%1)</source>
        <translation>Einheiten und Kategorien suchen oder fragen: „60 mph to km/h“ (%1)</translation>
    </message>
    <message>
        <source>Nothing matches &quot;%1&quot;.</source>
        <translation>Keine Treffer für „%1“.</translation>
    </message>
    <message>
        <source>%1 (category)</source>
        <translation>%1 (Kategorie)</translation>
    </message>
    <message>
        <source>%1  %2  — %3</source>
        <translation>%1  %2  — %3</translation>
    </message>
    <message>
        <source>%1  — %2</source>
        <translation>%1  — %2</translation>
    </message>
    <message>
        <source>Did you mean: %1</source>
        <translation>Meinten Sie: %1</translation>
    </message>
    <message>
        <source>%1 = %2 (%3)</source>
        <translation>%1 = %2 (%3)</translation>
    </message>
</context>
<context>
    <name>kestu::ShowAllDialog</name>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Make &quot;convert.txt&quot;</source>
        <translation>„convert.txt“ erstellen</translation>
    </message>
    <message>
        <source>KestuConvert Available Conversions</source>
        <translation>KestuConvert: verfügbare Umrechnungen</translation>
    </message>
</context>
<context>
    <name>kestu::TableDialog</name>
    <message>
        <source>Size Chart</source>
        <translation>Größentabelle</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Anfang:</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Ende:</translation>
    </message>
    <message>
        <source>Ste&amp;p:</source>
        <translation>&amp;Schritt:</translation>
    </message>
    <message>
        <source>or C&amp;ount:</source>
        <translation>oder A&amp;nzahl:</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Save as CS&amp;V...</source>
        <translation>Als CS&amp;V speichern...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Type a number in each field.</source>
        <translation>Geben Sie in jedes Feld eine Zahl ein.</translation>
    </message>
    <message>
        <source>Give a step or a count other than zero.</source>
        <translation>Geben Sie einen Schritt oder eine Anzahl ungleich null an.</translation>
    </message>
    <message>
        <source>The step leads away from the end.</source>
        <translation>Der Schritt führt vom Ende weg.</translation>
    </message>
    <message>
        <source>A table holds at most %1 rows.</source>
        <translation>Eine Tabelle hat höchstens %1 Zeilen.</translation>
    </message>
    <message>
        <source>Named values have a size chart instead.</source>
        <translation>Benannte Werte haben stattdessen eine Größentabelle.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Tabelle drucken</translation>
    </message>
</context>
<context>
    <name>kestu::UnitsEditor</name>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Übe&amp;rschreiben</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Advanced...</source>
        <translation>Er&amp;weitert...</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Einheit:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>&amp;Systems:</source>
        <translation>&amp;Systeme:</translation>
    </message>
    <message>
        <source>&amp;Abbreviations:</source>
        <translation>&amp;Abkürzungen:</translation>
    </message>
    <message>
        <source>Su&amp;bunits:</source>
        <translation>&amp;Untereinheiten:</translation>
    </message>
    <message>
        <source>Su&amp;perunits:</source>
        <translation>&amp;Obereinheiten:</translation>
    </message>
    <message>
        <source>&amp;Factor:</source>
        <translation>&amp;Faktor:</translation>
    </message>
</context>
<context>
    <name>kestu::frame_c</name>
    <message>
        <source>&amp;Convert!</source>
        <translation>&amp;Umrechnen!</translation>
    </message>
    <message>
        <source>Con&amp;version Factor...</source>
        <translation>Umrechnungs&amp;faktor...</translation>
    </message>
    <message>
        <source>&amp;Show All...</source>
        <translation>&amp;Alle anzeigen...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Categories...</source>
        <translation>&amp;Kategorien...</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>&amp;Einheiten...</translation>
    </message>
    <message>
        <source>&amp;Calculator...</source>
        <translation>&amp;Rechner...</translation>
    </message>
    <message>
        <source>&amp;Prefixes...</source>
        <translation>&amp;Präfixe...</translation>
    </message>
    <message>
        <source>Ph&amp;ysical Constants...</source>
        <translation>Physikalische &amp;Konstanten...</translation>
    </message>
    <message>
        <source>&amp;SI...</source>
        <translation>&amp;SI...</translation>
    </message>
    <message>
        <source>&amp;Metric...</source>
        <translation>&amp;Metrisches System...</translation>
    </message>
    <message>
        <source>&amp;Imperial...</source>
        <translation>&amp;Imperiales System...</translation>
    </message>
    <message>
        <source>&amp;U.S. Customary...</source>
        <translation>&amp;US-amerikanisches System...</translation>
    </message>
    <message>
        <source>A&amp;voirdupois...</source>
        <translation>A&amp;voirdupois...</translation>
    </message>
    <message>
        <source>&amp;Apothecaries&apos;...</source>
        <translation>Apot&amp;hekergewicht...</translation>
    </message>
    <message>
        <source>&amp;Troy...</source>
        <translation>&amp;Troygewicht...</translation>
    </message>
    <message>
        <source>&amp;Other Systems...</source>
        <translation>&amp;Andere Systeme...</translation>
    </message>
    <message>
        <source>Install &amp;Group &amp;&amp; Icons</source>
        <translation>&amp;Gruppe und Symbole einrichten</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>Hilfe &amp;benutzen</translation>
    </message>
    <message>
        <source>&amp;About KestuConvert...</source>
        <translation>&amp;Über KestuConvert...</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Umrechnen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Nachschlagen</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>Update &amp;Currency Rates...</source>
        <translation>&amp;Wechselkurse aktualisieren...</translation>
    </message>
    <message>
        <source>Rece&amp;nt</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Table...</source>
        <translation>&amp;Tabelle...</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>Waiting for another program to finish saving %1...</source>
        <translation>Warten, bis ein anderes Programm %1 fertig gespeichert hat...</translation>
    </message>
</context>
<context>
    <name>strings</name>
    <message>
        <source>The input value is invalid.</source>
        <translation>Der eingegebene Wert ist ungültig.</translation>
    </message>
    <message>
        <source>The input value is too large or too small.</source>
        <translation>Der eingegebene Wert ist zu groß oder zu klein.</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 as its denominator.</source>
        <translation>Ein Bruch kann nicht 0 als Nenner haben.</translation>
    </message>
    <message>
        <source>This is an infrequently used prefix, and the
&apos;Show Infrequently Used Prefixes&apos; check box is not
set. Cannot jump to unit!</source>
        <translation>Dies ist ein selten verwendetes Präfix, und das Kästchen
„Selten verwendete Präfixe anzeigen“ ist nicht
angekreuzt. Die Einheit kann nicht angesprungen werden!</translation>
    </message>
    <message>
        <source>KestuConvert has created the file &apos;convert.txt&apos; in the current directory.</source>
        <translation>KestuConvert hat die Datei „convert.txt“ im aktuellen Verzeichnis angelegt.</translation>
    </message>
    <message>
        <source>KestuConvert could not create &apos;convert.txt&apos;.
Check to make sure there is enough disk space available and that
the file is not write protected.</source>
        <translation>KestuConvert konnte „convert.txt“ nicht anlegen.
Bitte prüfen Sie, ob genug Speicherplatz frei ist und ob
die Datei schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>No conversion available.</source>
        <translation>Keine Umrechnung möglich.</translation>
    </message>
    <message>
        <source>There must be one, and only one base unit!</source>
        <translation>Es muss genau eine Basiseinheit geben!</translation>
    </message>
    <message>
        <source>At least one system must be supplied.</source>
        <translation>Mindestens ein System muss angegeben werden.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this unit?</source>
        <translation>Möchten Sie diese Einheit wirklich löschen?</translation>
    </message>
    <message>
        <source>Unit name must be filled out.</source>
        <translation>Der Einheitenname muss ausgefüllt sein.</translation>
    </message>
    <message>
        <source>Both expressions must be filled out.</source>
        <translation>Beide Ausdrücke müssen ausgefüllt sein.</translation>
    </message>
    <message>
        <source>Are you sure you wish to update the data?</source>
        <translation>Möchten Sie die Daten wirklich aktualisieren?</translation>
    </message>
    <message>
        <source>Cannot delete every category.</source>
        <translation>Es können nicht alle Kategorien gelöscht werden.</translation>
    </message>
    <message>
        <source>A category description must be supplied.</source>
        <translation>Eine Kategoriebeschreibung muss angegeben werden.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this category?</source>
        <translation>Möchten Sie diese Kategorie wirklich löschen?</translation>
    </message>
    <message>
        <source>A category name must be supplied.</source>
        <translation>Ein Kategoriename muss angegeben werden.</translation>
    </message>
    <message>
        <source>There are no icons in this file.</source>
        <translation>Diese Datei enthält keine Symbole.</translation>
    </message>
    <message>
        <source>Factor recursively defined!</source>
        <translation>Faktor ist rekursiv definiert!</translation>
    </message>
    <message>
        <source>Loading unit %s.
%i total units.</source>
        <translation>Einheit %s wird geladen.
%i Einheiten insgesamt.</translation>
    </message>
    <message>
        <source>Please wait, while KestuConvert loads units.</source>
        <translation>Bitte warten, KestuConvert lädt die Einheiten.</translation>
    </message>
    <message>
        <source>Loading Units...</source>
        <translation>Einheiten werden geladen...</translation>
    </message>
    <message>
        <source>Could not open file &apos;%1&apos; for reading.  Try reinstalling this file.</source>
        <translation>Die Datei „%1“ konnte nicht zum Lesen geöffnet werden. Installieren Sie diese Datei gegebenenfalls neu.</translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;.  Try reinstalling this file.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden. Installieren Sie diese Datei gegebenenfalls neu.</translation>
    </message>
    <message>
        <source>Could not open file &apos;%1&apos; for writing.  Make sure this file is not 
write protected.  If the problem persists, try reinstalling this file.</source>
        <translation>Die Datei „%1“ konnte nicht zum Schreiben geöffnet werden. Prüfen Sie, ob die Datei
schreibgeschützt ist. Besteht das Problem weiter, installieren Sie diese Datei neu.</translation>
    </message>
    <message>
        <source>Could not write to file &apos;%1&apos;.   Check for available file space or try reinstalling this file.</source>
        <translation>In die Datei „%1“ konnte nicht geschrieben werden. Prüfen Sie den freien Speicherplatz oder installieren Sie diese Datei neu.</translation>
    </message>
    <message>
        <source>Unable to create a new group or some of the icons.</source>
        <translation>Die neue Gruppe oder einige der Symbole konnten nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Successfully created a new group and icons.</source>
        <translation>Die neue Gruppe und die Symbole wurden angelegt.</translation>
    </message>
    <message>
        <source>Internal application error.</source>
        <translation>Interner Programmfehler.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>KestuConvert</source>
        <translation>KestuConvert</translation>
    </message>
    <message>
        <source>Show all conversions
Show All</source>
        <translation>Alle Umrechnungen anzeigen
Alle anzeigen</translation>
    </message>
    <message>
        <source>Change options
Options</source>
        <translation>Optionen ändern
Optionen</translation>
    </message>
    <message>
        <source>Convert the current input value
Convert!</source>
        <translation>Den eingegebenen Wert umrechnen
Umrechnen!</translation>
    </message>
    <message>
        <source>Find the specified conversion
Find</source>
        <translation>Die angegebene Umrechnung suchen
Suchen</translation>
    </message>
    <message>
        <source>Show conversion factor between units
Factor</source>
        <translation>Umrechnungsfaktor zwischen den Einheiten anzeigen
Faktor</translation>
    </message>
    <message>
        <source>Add, delete and edit categories
Categories</source>
        <translation>Kategorien hinzufügen, löschen und bearbeiten
Kategorien</translation>
    </message>
    <message>
        <source>Add, delete and edit units
Units</source>
        <translation>Einheiten hinzufügen, löschen und bearbeiten
Einheiten</translation>
    </message>
    <message>
        <source>Show physical constants
Constants</source>
        <translation>Physikalische Konstanten anzeigen
Konstanten</translation>
    </message>
    <message>
        <source>Show SI and metric prefixes
Prefixes</source>
        <translation>SI- und metrische Präfixe anzeigen
Präfixe</translation>
    </message>
    <message>
        <source>Information about the SI system
SI</source>
        <translation>Informationen zum SI
SI</translation>
    </message>
    <message>
        <source>Information about the metric system
Metric</source>
        <translation>Informationen zum metrischen System
Metrisch</translation>
    </message>
    <message>
        <source>Information about the avoirdupois system
Avoirdupois</source>
        <translation>Informationen zum Avoirdupois-System
Avoirdupois</translation>
    </message>
    <message>
        <source>Information about the apothecaries&apos; system
Apothecaries&apos;</source>
        <translation>Informationen zum Apothekergewicht
Apothekergewicht</translation>
    </message>
    <message>
        <source>Information about the troy system
Troy</source>
        <translation>Informationen zum Troygewicht
Troy</translation>
    </message>
    <message>
        <source>Information about the imperial system
Imperial</source>
        <translation>Informationen zum imperialen System
Imperial</translation>
    </message>
    <message>
        <source>Information about the U.S. customary system
U.S. Customary</source>
        <translation>Informationen zum US-amerikanischen System
US-amerikanisch</translation>
    </message>
    <message>
        <source>Information on other systems
Other Systems</source>
        <translation>Informationen zu anderen Systemen
Andere Systeme</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Urheberrecht anzeigen
Über</translation>
    </message>
    <message>
        <source>Quit KestuConvert
Exit</source>
        <translation>KestuConvert beenden
Beenden</translation>
    </message>
    <message>
        <source>List Help topics
Help Index</source>
        <translation>Die Hilfethemen auflisten
Hilfeindex</translation>
    </message>
    <message>
        <source>Display instructions about how to use help
Help</source>
        <translation>Anleitung zur Benutzung der Hilfe anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Hilfe zur aktuellen Aufgabe oder zum Befehl anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>ROLLEN</translation>
    </message>
    <message>
        <source>Would you like to install a menu folder 
and icons for starting KestuConvert?</source>
        <translation>Möchten Sie einen Menüordner mit Symbolen einrichten,
um KestuConvert von dort zu starten?</translation>
    </message>
    <message>
        <source>Would you like to view the latest information on KestuConvert?</source>
        <translation>Möchten Sie die neuesten Informationen zu KestuConvert lesen?</translation>
    </message>
    <message>
        <source>No calculator was found. Install one of these programs: %1.</source>
        <translation>Es wurde kein Taschenrechner gefunden. Installieren Sie eines dieser Programme: %1.</translation>
    </message>
    <message>
        <source>Install a menu folder and icons
Install Group</source>
        <translation>Einen Menüordner mit Symbolen einrichten
Gruppe einrichten</translation>
    </message>
    <message>
        <source>Start the calculator
Calculator</source>
        <translation>Den Taschenrechner starten
Rechner</translation>
    </message>
    <message>
        <source>Download the latest currency exchange rates
Update Currency Rates</source>
        <translation>Die neuesten Wechselkurse herunterladen
Wechselkurse aktualisieren</translation>
    </message>
    <message>
        <source>No currency rates yet: download the European Central Bank&apos;s reference rates to get the Currency category
Update Currency Rates</source>
        <translation>Noch keine Wechselkurse: die Referenzkurse der Europäischen Zentralbank herunterladen, um die Kategorie „Währung“ zu erhalten
Wechselkurse aktualisieren</translation>
    </message>
    <message>
        <source>Downloading currency rates from %1...</source>
        <translation>Wechselkurse werden von %1 heruntergeladen...</translation>
    </message>
    <message numerus="yes">
        <source>%n currency rates of %1 were read from %2.</source>
        <translation>
            <numerusform>%n Wechselkurs vom %1 wurde aus %2 gelesen.</numerusform>
            <numerusform>%n Wechselkurse vom %1 wurden aus %2 gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>European Central Bank reference rates of %1</source>
        <translation>Referenzkurse der Europäischen Zentralbank vom %1</translation>
    </message>
    <message>
        <source>Rates of %1 from %2</source>
        <translation>Kurse vom %1 aus %2</translation>
    </message>
    <message numerus="yes">
        <source>rates of %1, %n days old</source>
        <translation>
            <numerusform>Kurse vom %1, %n Tag alt</numerusform>
            <numerusform>Kurse vom %1, %n Tage alt</numerusform>
        </translation>
    </message>
    <message>
        <source>The currency rates could not be updated: %1</source>
        <translation>Die Wechselkurse konnten nicht aktualisiert werden: %1</translation>
    </message>
    <message>
        <source>A user category named &quot;Currency&quot; is kept; the currency rates are not shown in it.</source>
        <translation>Eine eigene Kategorie namens „Currency“ bleibt erhalten; die Wechselkurse werden darin nicht angezeigt.</translation>
    </message>
    <message>
        <source>Updating the currency rates</source>
        <translation>Wechselkurse werden aktualisiert</translation>
    </message>
    <message>
        <source>The base of the rates: every rate is an amount per euro.</source>
        <translation>Die Basis der Kurse: Jeder Kurs ist ein Betrag je Euro.</translation>
    </message>
    <message>
        <source>1 EUR = %1 %2 on %3.</source>
        <translation>1 EUR = %1 %2 am %3.</translation>
    </message>
    <message>
        <source>Another program is saving the file &apos;%1&apos; and has not finished within 10 seconds.
Retry to wait for it again, or Cancel to go back without saving.</source>
        <translation>Ein anderes Programm speichert gerade die Datei „%1“ und ist nach 10 Sekunden noch nicht fertig.
Wählen Sie „Wiederholen“, um erneut zu warten, oder „Abbrechen“, um ohne Speichern zurückzukehren.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was changed by another program after KestuConvert read it.

Yes: add the other program&apos;s changes to yours, then save.
No: save yours and keep the other program&apos;s version as &apos;%2&apos;.
Cancel: do not save now.</source>
        <translation>Die Datei „%1“ wurde von einem anderen Programm geändert, nachdem KestuConvert sie gelesen hat.

Ja: die Änderungen des anderen Programms zu Ihren hinzufügen und dann speichern.
Nein: Ihre Fassung speichern und die des anderen Programms als „%2“ behalten.
Abbrechen: jetzt nicht speichern.</translation>
    </message>
    <message>
        <source>Could not write to file &apos;%1&apos;: the disk is full.</source>
        <translation>In die Datei „%1“ konnte nicht geschrieben werden: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Could not write to file &apos;%1&apos;: permission was refused.</source>
        <translation>In die Datei „%1“ konnte nicht geschrieben werden: Der Zugriff wurde verweigert.</translation>
    </message>
    <message>
        <source>The other program&apos;s version is kept in &apos;%1&apos;.</source>
        <translation>Die Fassung des anderen Programms bleibt in „%1“ erhalten.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed by another program while the database was built, so it was not replaced.</source>
        <translation>„%1“ wurde während des Aufbaus der Datenbank von einem anderen Programm geändert und deshalb nicht ersetzt.</translation>
    </message>
    <message>
        <source>Nothing was saved: the link &apos;%1&apos; on the way to the file belongs to another user, who could point it at any file of yours.</source>
        <translation>Nichts wurde gespeichert: Die Verknüpfung „%1“ auf dem Weg zur Datei gehört einem anderen Benutzer, der sie auf jede Ihrer Dateien zeigen lassen könnte.</translation>
    </message>
    <message>
        <source>Another program is saving %1; try again when it has finished.</source>
        <translation>Ein anderes Programm speichert gerade %1; versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>Could not open file &apos;%1&apos; for reading.</source>
        <translation>Die Datei „%1“ konnte nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The factor of this unit cannot be evaluated. Keep the unit with this factor anyway?</source>
        <translation>Der Faktor dieser Einheit lässt sich nicht auswerten. Die Einheit trotzdem mit diesem Faktor behalten?</translation>
    </message>
    <message>
        <source>A category named &apos;%1&apos; already exists. Choose another name.</source>
        <translation>Eine Kategorie namens „%1“ gibt es bereits. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Expression nested too deeply (more than 256 levels).</source>
        <translation>Ausdruck zu tief verschachtelt (mehr als 256 Ebenen).</translation>
    </message>
    <message>
        <source>Factor needs more than 1,000 expansions of unit names.</source>
        <translation>Faktor erfordert mehr als 1.000 Auflösungen von Einheitennamen.</translation>
    </message>
    <message>
        <source>Factor too long once its unit names are expanded (more than 65,536 characters).</source>
        <translation>Faktor nach dem Auflösen seiner Einheitennamen zu lang (mehr als 65.536 Zeichen).</translation>
    </message>
    <message>
        <source>Factor holds more than 20 names.</source>
        <translation>Faktor enthält mehr als 20 Namen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file, so it was not read and will not be written.</source>
        <translation>„%1“ ist keine reguläre Datei; sie wurde daher nicht gelesen und wird nicht geschrieben.</translation>
    </message>
    <message>
        <source>(line %1): </source>
        <translation>(Zeile %1): </translation>
    </message>
    <message>
        <source>Unterminated string</source>
        <translation>Zeichenkette nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Illegal type</source>
        <translation>Unzulässiger Typ</translation>
    </message>
    <message>
        <source>LValue required</source>
        <translation>L-Wert erforderlich</translation>
    </message>
    <message>
        <source>) expected</source>
        <translation>) erwartet</translation>
    </message>
    <message>
        <source>&apos; expected</source>
        <translation>&apos; erwartet</translation>
    </message>
    <message>
        <source>( expected</source>
        <translation>( erwartet</translation>
    </message>
    <message>
        <source>Parameter expected</source>
        <translation>Parameter erwartet</translation>
    </message>
    <message>
        <source>Identifier expected</source>
        <translation>Bezeichner erwartet</translation>
    </message>
    <message>
        <source>Assignment operator expected</source>
        <translation>Zuweisungsoperator erwartet</translation>
    </message>
    <message>
        <source>TO statement expected</source>
        <translation>TO-Anweisung erwartet</translation>
    </message>
    <message>
        <source>Field end &apos;]&apos; not found</source>
        <translation>Feldende &apos;]&apos; nicht gefunden</translation>
    </message>
    <message>
        <source>Identifier cannot be changed</source>
        <translation>Bezeichner kann nicht geändert werden</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Syntaxfehler</translation>
    </message>
    <message>
        <source>SCENE statement expected</source>
        <translation>SCENE-Anweisung erwartet</translation>
    </message>
    <message>
        <source>Time is not in expected format</source>
        <translation>Zeit nicht im erwarteten Format</translation>
    </message>
    <message>
        <source>String expected</source>
        <translation>Zeichenkette erwartet</translation>
    </message>
    <message>
        <source>To Expression</source>
        <translation>Nach-Ausdruck</translation>
    </message>
    <message>
        <source>From Expression</source>
        <translation>Von-Ausdruck</translation>
    </message>
    <message>
        <source>Show the current conversion as a table over a range of values, or the size chart
Table</source>
        <translation>Die aktuelle Umrechnung als Tabelle über einen Wertebereich oder die Größentabelle anzeigen
Tabelle</translation>
    </message>
    <message>
        <source>List the conversions made, newest first, and go back to one
History</source>
        <translation>Die gemachten Umrechnungen auflisten, die neueste zuerst, und zu einer zurückkehren
Verlauf</translation>
    </message>
</context>
</TS>
