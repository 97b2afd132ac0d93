<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Ouvrir dans KestuConvert</translation>
    </message>
</context>
<context>
    <name>categories</name>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Distance between two points, with the metre as base unit.</source>
        <translation>Distance entre deux points, avec le mètre comme unité de base.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Extent of a surface, with the square metre as base unit.</source>
        <translation>Étendue d’une surface, avec le mètre carré comme unité de base.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Space taken up by a body or held by a container, with the cubic metre as base unit.</source>
        <translation>Espace occupé par un corps ou contenu dans un récipient, avec le mètre cube comme unité de base.</translation>
    </message>
    <message>
        <source>Dry volume</source>
        <translation>Volume de matières sèches</translation>
    </message>
    <message>
        <source>Volume of grain, fruit and other loose goods heaped in a measure, with the cubic metre as base unit.</source>
        <translation>Volume de grains, de fruits et d’autres marchandises en vrac mesurés comble, avec le mètre cube comme unité de base.</translation>
    </message>
    <message>
        <source>Cooking measures</source>
        <translation>Mesures de cuisine</translation>
    </message>
    <message>
        <source>Spoons, cups and other kitchen measures of volume, with the millilitre as base unit.</source>
        <translation>Cuillères, tasses et autres mesures de volume de la cuisine, avec le millilitre comme unité de base.</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Amount of matter, what a balance compares, with the kilogram as base unit.</source>
        <translation>Quantité de matière, ce que compare une balance, avec le kilogramme comme unité de base.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Duration of events and intervals between them, with the second as base unit.</source>
        <translation>Durée des événements et des intervalles qui les séparent, avec la seconde comme unité de base.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Thermodynamic temperature and the everyday temperature scales, with the kelvin as base unit.</source>
        <translation>Température thermodynamique et échelles de température courantes, avec le kelvin comme unité de base.</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Écart de température</translation>
    </message>
    <message>
        <source>Size of a temperature step or interval (not a reading on a scale), with the kelvin as base unit.</source>
        <translation>Ampleur d’un écart ou d’un intervalle de température (et non une lecture sur une échelle), avec le kelvin comme unité de base.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Distance travelled per unit of time, with the metre per second as base unit.</source>
        <translation>Distance parcourue par unité de temps, avec le mètre par seconde comme unité de base.</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Allure</translation>
    </message>
    <message>
        <source>Time taken per unit of distance, the reciprocal of speed, with the second per metre as base unit.</source>
        <translation>Temps mis par unité de distance, l’inverse de la vitesse, avec la seconde par mètre comme unité de base.</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Rate of change of speed, with the metre per second squared as base unit.</source>
        <translation>Taux de variation de la vitesse, avec le mètre par seconde carrée comme unité de base.</translation>
    </message>
    <message>
        <source>Plane angle</source>
        <translation>Angle plan</translation>
    </message>
    <message>
        <source>Opening between two lines that meet, with the radian as base unit.</source>
        <translation>Ouverture entre deux droites qui se rencontrent, avec le radian comme unité de base.</translation>
    </message>
    <message>
        <source>Solid angle</source>
        <translation>Angle solide</translation>
    </message>
    <message>
        <source>Opening of a cone seen from its apex, with the steradian as base unit.</source>
        <translation>Ouverture d’un cône vu de son sommet, avec le stéradian comme unité de base.</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Vitesse angulaire</translation>
    </message>
    <message>
        <source>Rate of turning, with the radian per second as base unit.</source>
        <translation>Vitesse de rotation, avec le radian par seconde comme unité de base.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Number of repetitions per unit of time, with the hertz as base unit.</source>
        <translation>Nombre de répétitions par unité de temps, avec le hertz comme unité de base.</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Typographie</translation>
    </message>
    <message>
        <source>Sizes of type, lines and page elements in printing and on screens, with the metre as base unit.</source>
        <translation>Tailles des caractères, des lignes et des éléments de page à l’impression et à l’écran, avec le mètre comme unité de base.</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Dénombrements</translation>
    </message>
    <message>
        <source>Numbers of things counted in groups: pairs, dozens, grosses, reams and the large numbers, with one item as base unit.</source>
        <translation>Nombres d’objets comptés par groupes : paires, douzaines, grosses, rames et grands nombres, avec une pièce comme unité de base.</translation>
    </message>
    <message>
        <source>Ratios</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Dimensionless ratios and fractions: percent, per mille, parts per million and logarithmic ratio levels, with the plain ratio as base unit.</source>
        <translation>Rapports et fractions sans dimension : pour cent, pour mille, parties par million et niveaux logarithmiques, avec le rapport simple comme unité de base.</translation>
    </message>
    <message>
        <source>Angle of slope</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Steepness of a road, roof or terrain as a ratio, percentage or angle, with the ratio of rise to run as base unit.</source>
        <translation>Inclinaison d’une route, d’un toit ou d’un terrain en rapport, en pourcentage ou en angle, avec le rapport de la hauteur à la longueur comme unité de base.</translation>
    </message>
    <message>
        <source>Angular acceleration</source>
        <translation>Accélération angulaire</translation>
    </message>
    <message>
        <source>Rate of change of angular velocity, with the radian per second squared as base unit.</source>
        <translation>Taux de variation de la vitesse angulaire, avec le radian par seconde carrée comme unité de base.</translation>
    </message>
    <message>
        <source>Print and screen resolution</source>
        <translation>Résolution d’impression et d’écran</translation>
    </message>
    <message>
        <source>Fineness of printing, scanning and displays as dots per length, with the dot per metre as base unit.</source>
        <translation>Finesse de l’impression, de la numérisation et des écrans en points par longueur, avec le point par mètre comme unité de base.</translation>
    </message>
    <message>
        <source>Wavenumber</source>
        <translation>Nombre d’onde</translation>
    </message>
    <message>
        <source>Number of waves per unit of length, the reciprocal of a wavelength, with the reciprocal metre as base unit.</source>
        <translation>Nombre d’ondes par unité de longueur, l’inverse de la longueur d’onde, avec l’inverse du mètre comme unité de base.</translation>
    </message>
    <message>
        <source>Musical interval</source>
        <translation>Intervalle musical</translation>
    </message>
    <message>
        <source>Distance between two pitches as a frequency ratio, in octaves, semitones and cents, with the plain frequency ratio as base unit.</source>
        <translation>Écart entre deux hauteurs de son comme rapport de fréquences, en octaves, demi-tons et cents, avec le rapport de fréquences simple comme unité de base.</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Push or pull on a body, in newtons (kg·m/s²).</source>
        <translation>Poussée ou traction exercée sur un corps, en newtons (kg·m/s²).</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Force per unit area, in pascals (N/m²); also stress.</source>
        <translation>Force par unité de surface, en pascals (N/m²) ; aussi la contrainte mécanique.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Work, heat and energy, in joules (N·m = W·s).</source>
        <translation>Travail, chaleur et énergie, en joules (N·m = W·s).</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Rate of doing work or transferring energy, in watts (J/s).</source>
        <translation>Travail fourni ou énergie transférée par unité de temps, en watts (J/s).</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Couple</translation>
    </message>
    <message>
        <source>Turning effect of a force about an axis, in newton metres.</source>
        <translation>Effet de rotation d’une force autour d’un axe, en newtons-mètres.</translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation>Quantité de mouvement</translation>
    </message>
    <message>
        <source>Mass times velocity, in kilogram metres per second (N·s).</source>
        <translation>Masse multipliée par la vitesse, en kilogrammes-mètres par seconde (N·s).</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Mass per unit volume, in kilograms per cubic metre.</source>
        <translation>Masse par unité de volume, en kilogrammes par mètre cube.</translation>
    </message>
    <message>
        <source>Specific volume</source>
        <translation>Volume massique</translation>
    </message>
    <message>
        <source>Volume per unit mass, the reciprocal of density, in cubic metres per kilogram.</source>
        <translation>Volume par unité de masse, l’inverse de la masse volumique, en mètres cubes par kilogramme.</translation>
    </message>
    <message>
        <source>Linear density</source>
        <translation>Masse linéique</translation>
    </message>
    <message>
        <source>Mass per unit length, in kilograms per metre; includes yarn counts.</source>
        <translation>Masse par unité de longueur, en kilogrammes par mètre ; y compris les titres de fils.</translation>
    </message>
    <message>
        <source>Area density</source>
        <translation>Masse surfacique</translation>
    </message>
    <message>
        <source>Mass per unit area, in kilograms per square metre; includes paper and fabric weights.</source>
        <translation>Masse par unité de surface, en kilogrammes par mètre carré ; y compris les grammages de papier et de tissu.</translation>
    </message>
    <message>
        <source>Mass flow</source>
        <translation>Débit massique</translation>
    </message>
    <message>
        <source>Mass passing per unit time, in kilograms per second.</source>
        <translation>Masse qui s’écoule par unité de temps, en kilogrammes par seconde.</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Débit volumique</translation>
    </message>
    <message>
        <source>Volume passing per unit time, in cubic metres per second.</source>
        <translation>Volume qui s’écoule par unité de temps, en mètres cubes par seconde.</translation>
    </message>
    <message>
        <source>Dynamic viscosity</source>
        <translation>Viscosité dynamique</translation>
    </message>
    <message>
        <source>Resistance of a fluid to shear flow, in pascal seconds.</source>
        <translation>Résistance d’un fluide à l’écoulement par cisaillement, en pascals-secondes.</translation>
    </message>
    <message>
        <source>Kinematic viscosity</source>
        <translation>Viscosité cinématique</translation>
    </message>
    <message>
        <source>Dynamic viscosity divided by density, in square metres per second.</source>
        <translation>Viscosité dynamique divisée par la masse volumique, en mètres carrés par seconde.</translation>
    </message>
    <message>
        <source>Surface tension</source>
        <translation>Tension superficielle</translation>
    </message>
    <message>
        <source>Force per unit length along a liquid surface, in newtons per metre.</source>
        <translation>Force par unité de longueur le long de la surface d’un liquide, en newtons par mètre.</translation>
    </message>
    <message>
        <source>Fuel economy</source>
        <translation>Consommation de carburant</translation>
    </message>
    <message>
        <source>Distance travelled per amount of fuel, or fuel used per distance, on a base of kilometres per litre.</source>
        <translation>Distance parcourue par quantité de carburant, ou carburant consommé par distance, sur la base des kilomètres par litre.</translation>
    </message>
    <message>
        <source>Electric-vehicle consumption</source>
        <translation>Consommation des véhicules électriques</translation>
    </message>
    <message>
        <source>Electric energy used per distance, or distance per energy, on a base of kilowatt-hours per 100 kilometres.</source>
        <translation>Énergie électrique consommée par distance, ou distance par énergie, sur la base des kilowattheures aux 100 kilomètres.</translation>
    </message>
    <message>
        <source>Specific energy</source>
        <translation>Énergie massique</translation>
    </message>
    <message>
        <source>Energy per unit mass, in joules per kilogram; heating values and battery energy.</source>
        <translation>Énergie par unité de masse, en joules par kilogramme ; pouvoirs calorifiques et énergie des batteries.</translation>
    </message>
    <message>
        <source>Energy density</source>
        <translation>Énergie volumique</translation>
    </message>
    <message>
        <source>Energy per unit volume, in joules per cubic metre; includes heating values of gases and fuels.</source>
        <translation>Énergie par unité de volume, en joules par mètre cube ; y compris les pouvoirs calorifiques des gaz et combustibles.</translation>
    </message>
    <message>
        <source>Specific heat capacity</source>
        <translation>Capacité thermique massique</translation>
    </message>
    <message>
        <source>Heat needed to warm a unit mass by one degree, in joules per kilogram kelvin.</source>
        <translation>Chaleur nécessaire pour élever d’un degré une unité de masse, en joules par kilogramme-kelvin.</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Conductivité thermique</translation>
    </message>
    <message>
        <source>Rate of heat flow through a material per unit area and temperature gradient, in watts per metre kelvin.</source>
        <translation>Flux de chaleur à travers un matériau par unité de surface et de gradient de température, en watts par mètre-kelvin.</translation>
    </message>
    <message>
        <source>Heat transfer coefficient</source>
        <translation>Coefficient de transmission thermique</translation>
    </message>
    <message>
        <source>Heat flow per unit area and temperature difference, in watts per square metre kelvin; also the U-value.</source>
        <translation>Flux de chaleur par unité de surface et écart de température, en watts par mètre carré-kelvin ; aussi le coefficient U.</translation>
    </message>
    <message>
        <source>Thermal insulance</source>
        <translation>Résistance thermique</translation>
    </message>
    <message>
        <source>Resistance of a layer to heat flow per unit area, in square metre kelvins per watt; the R-value.</source>
        <translation>Résistance d’une couche au flux de chaleur par unité de surface, en mètres carrés-kelvins par watt ; la valeur R.</translation>
    </message>
    <message>
        <source>Heat flux density</source>
        <translation>Densité de flux thermique</translation>
    </message>
    <message>
        <source>Heat or radiant power per unit area, in watts per square metre; includes irradiance.</source>
        <translation>Puissance thermique ou rayonnée par unité de surface, en watts par mètre carré ; y compris l’éclairement énergétique.</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Niveau de puissance</translation>
    </message>
    <message>
        <source>Power on a linear scale in watts, or as a logarithmic level in decibels or nepers against a stated reference power.</source>
        <translation>Puissance sur une échelle linéaire en watts, ou en niveau logarithmique en décibels ou nepers par rapport à une puissance de référence donnée.</translation>
    </message>
    <message>
        <source>Sound pressure level</source>
        <translation>Niveau de pression acoustique</translation>
    </message>
    <message>
        <source>Sound pressure in pascals, or as a level in decibels or nepers against a stated reference pressure.</source>
        <translation>Pression acoustique en pascals, ou en niveau en décibels ou nepers par rapport à une pression de référence donnée.</translation>
    </message>
    <message>
        <source>Moment of inertia</source>
        <translation>Moment d’inertie</translation>
    </message>
    <message>
        <source>Resistance of a body to changes of its rotation, in kilogram square metres.</source>
        <translation>Résistance d’un corps aux changements de sa rotation, en kilogrammes-mètres carrés.</translation>
    </message>
    <message>
        <source>Power-to-weight ratio</source>
        <translation>Rapport puissance-poids</translation>
    </message>
    <message>
        <source>Power per unit mass of a vehicle or engine, in watts per kilogram; also its reciprocal, mass per power.</source>
        <translation>Puissance par unité de masse d’un véhicule ou d’un moteur, en watts par kilogramme ; aussi l’inverse, la masse par puissance.</translation>
    </message>
    <message>
        <source>Molar energy</source>
        <translation>Énergie molaire</translation>
    </message>
    <message>
        <source>Energy per amount of substance, in joules per mole; also energies per particle.</source>
        <translation>Énergie par quantité de matière, en joules par mole ; aussi les énergies par particule.</translation>
    </message>
    <message>
        <source>Spring rate</source>
        <translation>Raideur de ressort</translation>
    </message>
    <message>
        <source>Stiffness of a spring or structure, force per unit deflection, in newtons per metre.</source>
        <translation>Raideur d’un ressort ou d’une structure, force par unité de déformation, en newtons par mètre.</translation>
    </message>
    <message>
        <source>Electric current</source>
        <translation>Courant électrique</translation>
    </message>
    <message>
        <source>Rate of flow of electric charge, in amperes.</source>
        <translation>Débit de charge électrique, en ampères.</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension électrique</translation>
    </message>
    <message>
        <source>Electric potential difference and electromotive force, in volts.</source>
        <translation>Différence de potentiel électrique et force électromotrice, en volts.</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Résistance</translation>
    </message>
    <message>
        <source>Electric resistance and impedance, in ohms.</source>
        <translation>Résistance électrique et impédance, en ohms.</translation>
    </message>
    <message>
        <source>Conductance</source>
        <translation>Conductance</translation>
    </message>
    <message>
        <source>Electric conductance and admittance, the inverse of resistance, in siemens.</source>
        <translation>Conductance électrique et admittance, l’inverse de la résistance, en siemens.</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Ability to store electric charge per volt, in farads.</source>
        <translation>Aptitude à stocker une charge électrique par volt, en farads.</translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <source>Magnetic flux linked per ampere of current, in henries.</source>
        <translation>Flux magnétique embrassé par ampère de courant, en henrys.</translation>
    </message>
    <message>
        <source>Electric charge</source>
        <translation>Charge électrique</translation>
    </message>
    <message>
        <source>Quantity of electricity, in coulombs.</source>
        <translation>Quantité d’électricité, en coulombs.</translation>
    </message>
    <message>
        <source>Magnetic flux</source>
        <translation>Flux magnétique</translation>
    </message>
    <message>
        <source>Total magnetic field through a surface, in webers.</source>
        <translation>Champ magnétique total à travers une surface, en webers.</translation>
    </message>
    <message>
        <source>Magnetic flux density</source>
        <translation>Induction magnétique</translation>
    </message>
    <message>
        <source>Strength of a magnetic field as flux per area (the B field), in teslas.</source>
        <translation>Intensité d’un champ magnétique en flux par surface (le champ B), en teslas.</translation>
    </message>
    <message>
        <source>Magnetic field strength</source>
        <translation>Champ magnétique</translation>
    </message>
    <message>
        <source>Magnetising field (the H field), in amperes per metre.</source>
        <translation>Champ magnétisant (le champ H), en ampères par mètre.</translation>
    </message>
    <message>
        <source>Luminous intensity</source>
        <translation>Intensité lumineuse</translation>
    </message>
    <message>
        <source>Light given out by a source in one direction, weighted for the human eye, in candelas.</source>
        <translation>Lumière émise par une source dans une direction, pondérée pour l’œil humain, en candelas.</translation>
    </message>
    <message>
        <source>Luminous flux</source>
        <translation>Flux lumineux</translation>
    </message>
    <message>
        <source>Total light given out by a source, weighted for the human eye, in lumens.</source>
        <translation>Lumière totale émise par une source, pondérée pour l’œil humain, en lumens.</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Éclairement lumineux</translation>
    </message>
    <message>
        <source>Luminous flux falling on a surface per area, in lux.</source>
        <translation>Flux lumineux reçu par une surface par unité de surface, en lux.</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Brightness of a surface: luminous intensity per area seen, in candelas per square metre.</source>
        <translation>Brillance d’une surface : intensité lumineuse par surface apparente, en candelas par mètre carré.</translation>
    </message>
    <message>
        <source>Radioactivity</source>
        <translation>Radioactivité</translation>
    </message>
    <message>
        <source>Activity of a radioactive source, decays per second, in becquerels.</source>
        <translation>Activité d’une source radioactive, désintégrations par seconde, en becquerels.</translation>
    </message>
    <message>
        <source>Absorbed dose</source>
        <translation>Dose absorbée</translation>
    </message>
    <message>
        <source>Energy of ionising radiation absorbed per mass of matter, in grays.</source>
        <translation>Énergie du rayonnement ionisant absorbée par unité de masse de matière, en grays.</translation>
    </message>
    <message>
        <source>Equivalent dose</source>
        <translation>Dose équivalente</translation>
    </message>
    <message>
        <source>Dose of ionising radiation weighted for its harm to the body, in sieverts.</source>
        <translation>Dose de rayonnement ionisant pondérée selon sa nocivité pour le corps, en sieverts.</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Charge of the ions that X or gamma rays free in a mass of air, in coulombs per kilogram.</source>
        <translation>Charge des ions que les rayons X ou gamma libèrent dans une masse d’air, en coulombs par kilogramme.</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Quantité de matière</translation>
    </message>
    <message>
        <source>Number of elementary entities (atoms, molecules, ions), counted in moles.</source>
        <translation>Nombre d’entités élémentaires (atomes, molécules, ions), compté en moles.</translation>
    </message>
    <message>
        <source>Molar concentration</source>
        <translation>Concentration molaire</translation>
    </message>
    <message>
        <source>Amount of a dissolved substance per volume of solution, in moles per cubic metre.</source>
        <translation>Quantité d’une substance dissoute par volume de solution, en moles par mètre cube.</translation>
    </message>
    <message>
        <source>Catalytic activity</source>
        <translation>Activité catalytique</translation>
    </message>
    <message>
        <source>Rate at which a catalyst or enzyme converts a substance, in katals.</source>
        <translation>Vitesse à laquelle un catalyseur ou une enzyme transforme une substance, en katals.</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>Quantité de données</translation>
    </message>
    <message>
        <source>Amount of digital information, counted in bits and bytes, with decimal and binary multiples.</source>
        <translation>Quantité d’information numérique, comptée en bits et en octets, avec des multiples décimaux et binaires.</translation>
    </message>
    <message>
        <source>Data rate</source>
        <translation>Débit de données</translation>
    </message>
    <message>
        <source>Amount of information moved per time, in bits per second.</source>
        <translation>Quantité d’information transférée par unité de temps, en bits par seconde.</translation>
    </message>
    <message>
        <source>Shoe sizes (men)</source>
        <translation>Pointures (hommes)</translation>
    </message>
    <message>
        <source>Men&apos;s shoe sizes of the UK, U.S., EU, Mondopoint and Japanese systems, matched by foot length.</source>
        <translation>Pointures pour hommes des systèmes britannique, américain, européen, Mondopoint et japonais, mises en correspondance par la longueur du pied.</translation>
    </message>
    <message>
        <source>Shoe sizes (women)</source>
        <translation>Pointures (femmes)</translation>
    </message>
    <message>
        <source>Women&apos;s shoe sizes of the UK, U.S., EU, Mondopoint and Japanese systems, matched by foot length.</source>
        <translation>Pointures pour femmes des systèmes britannique, américain, européen, Mondopoint et japonais, mises en correspondance par la longueur du pied.</translation>
    </message>
    <message>
        <source>Shoe sizes (children)</source>
        <translation>Pointures (enfants)</translation>
    </message>
    <message>
        <source>Children&apos;s shoe sizes of the UK, U.S., EU, Mondopoint and Japanese systems, matched by foot length.</source>
        <translation>Pointures pour enfants des systèmes britannique, américain, européen, Mondopoint et japonais, mises en correspondance par la longueur du pied.</translation>
    </message>
    <message>
        <source>Ring sizes</source>
        <translation>Tailles de bague</translation>
    </message>
    <message>
        <source>Finger ring sizes of the U.S., UK, ISO, French, Japanese and diameter systems, matched by inside circumference.</source>
        <translation>Tailles de bague des systèmes américain, britannique, ISO, français, japonais et par diamètre, mises en correspondance par le tour intérieur.</translation>
    </message>
    <message>
        <source>Hat sizes</source>
        <translation>Tailles de chapeau</translation>
    </message>
    <message>
        <source>Hat sizes of the U.S., UK, metric and inch systems, matched by head circumference.</source>
        <translation>Tailles de chapeau des systèmes américain, britannique, métrique et en pouces, mises en correspondance par le tour de tête.</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Tailles de vêtements</translation>
    </message>
    <message>
        <source>Women&apos;s dress and men&apos;s suit, shirt and trouser sizes of several countries, matched by body measure.</source>
        <translation>Tailles de robes pour femmes et de costumes, chemises et pantalons pour hommes de plusieurs pays, mises en correspondance par les mensurations.</translation>
    </message>
    <message>
        <source>Electric field strength</source>
        <translation>Champ électrique</translation>
    </message>
    <message>
        <source>Force on a unit charge, or voltage per distance, in volts per metre.</source>
        <translation>Force exercée sur une charge unité, ou tension par distance, en volts par mètre.</translation>
    </message>
    <message>
        <source>Electric dipole moment</source>
        <translation>Moment dipolaire électrique</translation>
    </message>
    <message>
        <source>Separation of positive and negative charge, charge times distance, in coulomb metres.</source>
        <translation>Séparation des charges positive et négative, charge multipliée par la distance, en coulombs-mètres.</translation>
    </message>
    <message>
        <source>Electrical resistivity</source>
        <translation>Résistivité électrique</translation>
    </message>
    <message>
        <source>Resistance of a material to current, for a unit cube of it, in ohm metres.</source>
        <translation>Résistance d’un matériau au courant, pour un cube unité de celui-ci, en ohms-mètres.</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Conductivité électrique</translation>
    </message>
    <message>
        <source>Ability of a material to carry current, the inverse of resistivity, in siemens per metre.</source>
        <translation>Aptitude d’un matériau à conduire le courant, l’inverse de la résistivité, en siemens par mètre.</translation>
    </message>
    <message>
        <source>Magnetomotive force</source>
        <translation>Force magnétomotrice</translation>
    </message>
    <message>
        <source>Drive of a magnetic circuit, current times turns, in ampere-turns.</source>
        <translation>Force motrice d’un circuit magnétique, courant multiplié par le nombre de spires, en ampères-tours.</translation>
    </message>
    <message>
        <source>Current density</source>
        <translation>Densité de courant</translation>
    </message>
    <message>
        <source>Electric current per cross-section of a conductor, in amperes per square metre.</source>
        <translation>Courant électrique par section d’un conducteur, en ampères par mètre carré.</translation>
    </message>
    <message>
        <source>Wire gauge</source>
        <translation>Calibre de fil</translation>
    </message>
    <message>
        <source>Equivalent dose rate</source>
        <translation>Débit de dose équivalente</translation>
    </message>
    <message>
        <source>Equivalent or effective dose received per time, in sieverts per second; shown by survey meters and dosimeters.</source>
        <translation>Dose équivalente ou efficace reçue par unité de temps, en sieverts par seconde ; affichée par les radiamètres et les dosimètres.</translation>
    </message>
    <message>
        <source>Absorbed dose rate</source>
        <translation>Débit de dose absorbée</translation>
    </message>
    <message>
        <source>Energy of ionising radiation absorbed per mass and time, in grays per second.</source>
        <translation>Énergie du rayonnement ionisant absorbée par unité de masse et de temps, en grays par seconde.</translation>
    </message>
    <message>
        <source>Exposure rate</source>
        <translation>Débit d’exposition</translation>
    </message>
    <message>
        <source>Exposure to X or gamma rays per time, in coulombs per kilogram per second.</source>
        <translation>Exposition aux rayons X ou gamma par unité de temps, en coulombs par kilogramme et par seconde.</translation>
    </message>
    <message>
        <source>Molality</source>
        <translation>Molalité</translation>
    </message>
    <message>
        <source>Amount of dissolved substance per mass of solvent, in moles per kilogram.</source>
        <translation>Quantité de substance dissoute par masse de solvant, en moles par kilogramme.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devises</translation>
    </message>
    <message>
        <source>Diameter of round wire and tubing, thickness of sheet and bore of shotguns, in metres, with the American, British and Birmingham wire gauges, the U.S. sheet gauges, the shotgun gauge and the French catheter scale.</source>
        <translation>Diamètre des fils ronds et des tubes, épaisseur des tôles et alésage des fusils de chasse, en mètres, avec les jauges de fil américaine, britannique et de Birmingham, les jauges de tôle américaines, le calibre des fusils de chasse et l’échelle Charrière des cathéters.</translation>
    </message>
    <message>
        <source>Luminous efficacy</source>
        <translation>Efficacité lumineuse</translation>
    </message>
    <message>
        <source>Light given out for the power a source takes, in lumens per watt.</source>
        <translation>Lumière émise par une source rapportée à la puissance qu’elle consomme, en lumens par watt.</translation>
    </message>
    <message>
        <source>Photosynthetic photon flux density</source>
        <translation>Densité de flux de photons photosynthétiques</translation>
    </message>
    <message>
        <source>Photons of plant-usable light (400 nm to 700 nm) arriving on a surface, in moles of photons per square metre and second.</source>
        <translation>Photons de la lumière utilisable par les plantes (de 400 nm à 700 nm) reçus par une surface, en moles de photons par mètre carré et par seconde.</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Puissance réactive</translation>
    </message>
    <message>
        <source>The power that swings between source and load in an alternating-current circuit without doing work, in vars.</source>
        <translation>Puissance qui oscille entre la source et la charge d’un circuit à courant alternatif sans fournir de travail, en vars.</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Puissance apparente</translation>
    </message>
    <message>
        <source>The product of the root-mean-square voltage and current of an alternating-current circuit, in volt-amperes.</source>
        <translation>Produit des valeurs efficaces de la tension et du courant d’un circuit à courant alternatif, en voltampères.</translation>
    </message>
    <message>
        <source>Entropy and heat capacity</source>
        <translation>Entropie et capacité thermique</translation>
    </message>
    <message>
        <source>Entropy, and the heat that warms a whole body by one degree, in joules per kelvin.</source>
        <translation>Entropie, et chaleur nécessaire pour élever d’un degré la température d’un corps entier, en joules par kelvin.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Energy multiplied by time, or momentum by distance: the quantity of the Planck constant, in joule seconds.</source>
        <translation>Énergie multipliée par le temps, ou quantité de mouvement par la distance&#xa0;: la grandeur de la constante de Planck, en joules-secondes.</translation>
    </message>
    <message>
        <source>Thermal resistance</source>
        <translation>Résistance thermique absolue</translation>
    </message>
    <message>
        <source>Temperature difference across a body for each watt of heat flowing through it, in kelvins per watt; heat sinks and building elements are rated by it.</source>
        <translation>Écart de température entre les deux côtés d’un corps pour chaque watt de chaleur qui le traverse, en kelvins par watt&#xa0;; on caractérise ainsi les dissipateurs thermiques et les éléments de construction.</translation>
    </message>
    <message>
        <source>Permittivity</source>
        <translation>Permittivité</translation>
    </message>
    <message>
        <source>How strongly a material holds electric field energy, in farads per metre.</source>
        <translation>Aptitude d’un matériau à emmagasiner l’énergie d’un champ électrique, en farads par mètre.</translation>
    </message>
    <message>
        <source>Magnetic permeability</source>
        <translation>Perméabilité magnétique</translation>
    </message>
    <message>
        <source>How strongly a material carries magnetic flux, in henries per metre.</source>
        <translation>Aptitude d’un matériau à conduire le flux magnétique, en henrys par mètre.</translation>
    </message>
    <message>
        <source>Magnetic dipole moment</source>
        <translation>Moment dipolaire magnétique</translation>
    </message>
    <message>
        <source>The strength of a magnet, current loop or particle as a magnetic dipole, in ampere square metres (joules per tesla).</source>
        <translation>Intensité d’un aimant, d’une boucle de courant ou d’une particule en tant que dipôle magnétique, en ampères-mètres carrés (joules par tesla).</translation>
    </message>
    <message>
        <source>Gas flow at standard conditions</source>
        <translation>Débit de gaz aux conditions normales</translation>
    </message>
    <message>
        <source>Flow of gas counted as the volume it would fill at stated reference conditions, which is an amount of substance per time; in moles per second, treating the gas as ideal.</source>
        <translation>Débit de gaz compté comme le volume qu’il occuperait dans des conditions de référence données, soit une quantité de matière par unité de temps&#xa0;; en moles par seconde, le gaz étant supposé parfait.</translation>
    </message>
    <message>
        <source>Rock permeability</source>
        <translation>Perméabilité des roches</translation>
    </message>
    <message>
        <source>How easily a fluid flows through rock or another porous medium, an area; in square metres, with the darcy of petroleum engineering.</source>
        <translation>Facilité avec laquelle un fluide traverse une roche ou un autre milieu poreux, dimensionnellement une surface&#xa0;; en mètres carrés, avec le darcy du génie pétrolier.</translation>
    </message>
    <message>
        <source>Bra sizes</source>
        <translation>Tailles de soutien-gorge</translation>
    </message>
    <message>
        <source>Bra band and cup sizes of the UK, the United States, continental Europe (EN 13402) and France, matched by underbust girth and by the bust girth less the underbust girth.</source>
        <translation>Tours de dos et bonnets de soutien-gorge du Royaume-Uni, des États-Unis, d’Europe continentale (EN 13402) et de France, mis en correspondance par le tour sous la poitrine et par le tour de poitrine moins le tour sous la poitrine.</translation>
    </message>
    <message>
        <source>Euro legacy currencies</source>
        <translation>Anciennes monnaies de la zone euro</translation>
    </message>
    <message>
        <source>The national currencies the euro replaced, at their conversion rates fixed by law, in euros.</source>
        <translation>Les monnaies nationales remplacées par l’euro, à leurs taux de conversion fixés par la loi, en euros.</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Dureté de l’eau</translation>
    </message>
    <message>
        <source>Calcium and magnesium dissolved in water, counted as calcium carbonate, in milligrams of CaCO3 per litre.</source>
        <translation>Calcium et magnésium dissous dans l’eau, comptés en carbonate de calcium, en milligrammes de CaCO3 par litre.</translation>
    </message>
    <message>
        <source>Sieve sizes</source>
        <translation>Tailles de tamis</translation>
    </message>
    <message>
        <source>Test sieve numbers of ASTM E11 and the nominal openings they stand for.</source>
        <translation>Numéros de tamis d’essai de l’ASTM E11 et les ouvertures nominales qu’ils désignent.</translation>
    </message>
    <message>
        <source>All-purpose flour</source>
        <translation>Farine de blé T55</translation>
    </message>
    <message>
        <source>All-purpose wheat flour measured by volume or by weight, at 125 g to the U.S. cup: USDA FoodData Central&apos;s weight, which the spooned-and-levelled cup of baking charts (120 g) comes within 5 % of. Base unit the gram.</source>
        <translation>Farine de blé tout usage mesurée en volume ou en poids, à 125 g la tasse américaine&#xa0;: le poids de l’USDA FoodData Central, dont la tasse remplie à la cuillère puis arasée des tableaux de pâtisserie (120 g) s’écarte de moins de 5&#xa0;%. Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Bread flour</source>
        <translation>Farine à pain</translation>
    </message>
    <message>
        <source>Bread (strong) wheat flour measured by volume or by weight, at 120 g to the U.S. cup: flour spooned into the measure and levelled, as baking charts give it (USDA FoodData Central&apos;s 137 g is for a cup filled more firmly). Base unit the gram.</source>
        <translation>Farine de blé à pain (farine de force) mesurée en volume ou en poids, à 120 g la tasse américaine&#xa0;: de la farine versée à la cuillère dans la mesure puis arasée, comme l’indiquent les tableaux de pâtisserie (les 137 g de l’USDA FoodData Central valent pour une tasse plus tassée). Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Whole-wheat flour</source>
        <translation>Farine complète</translation>
    </message>
    <message>
        <source>Whole-wheat (wholemeal) flour measured by volume or by weight, at 113 g to the U.S. cup: flour spooned into the measure and levelled, as baking charts give it (USDA FoodData Central gives 120 g). Base unit the gram.</source>
        <translation>Farine de blé complète (intégrale) mesurée en volume ou en poids, à 113 g la tasse américaine&#xa0;: de la farine versée à la cuillère dans la mesure puis arasée, comme l’indiquent les tableaux de pâtisserie (l’USDA FoodData Central donne 120 g). Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Granulated sugar</source>
        <translation>Sucre semoule</translation>
    </message>
    <message>
        <source>White granulated sugar measured by volume or by weight, at 200 g to the U.S. cup: USDA FoodData Central&apos;s weight, which the spooned-and-levelled cup of baking charts (198 g) comes within 5 % of. Base unit the gram.</source>
        <translation>Sucre blanc semoule mesuré en volume ou en poids, à 200 g la tasse américaine&#xa0;: le poids de l’USDA FoodData Central, dont la tasse remplie à la cuillère puis arasée des tableaux de pâtisserie (198 g) s’écarte de moins de 5&#xa0;%. Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Brown sugar</source>
        <translation>Sucre roux</translation>
    </message>
    <message>
        <source>Light or dark brown sugar measured by volume or by weight, at 220 g to the U.S. cup: USDA FoodData Central&apos;s weight for sugar pressed down firmly, as recipes ask for brown sugar, and levelled; baking charts&apos; packed cup (213 g) comes within 5 % of it. Base unit the gram.</source>
        <translation>Sucre roux clair ou foncé mesuré en volume ou en poids, à 220 g la tasse américaine&#xa0;: le poids de l’USDA FoodData Central pour du sucre bien tassé, comme le demandent les recettes pour le sucre roux, puis arasé&#xa0;; la tasse tassée des tableaux de pâtisserie (213 g) s’en écarte de moins de 5&#xa0;%. Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Powdered sugar</source>
        <translation>Sucre glace</translation>
    </message>
    <message>
        <source>Powdered (confectioners&apos;, icing) sugar measured by volume or by weight, at 113 g to the U.S. cup: unsifted sugar spooned into the measure and levelled, as baking charts give it (USDA FoodData Central gives 120 g). Base unit the gram.</source>
        <translation>Sucre glace (sucre à glacer) mesuré en volume ou en poids, à 113 g la tasse américaine&#xa0;: du sucre non tamisé versé à la cuillère dans la mesure puis arasé, comme l’indiquent les tableaux de pâtisserie (l’USDA FoodData Central donne 120 g). Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Beurre</translation>
    </message>
    <message>
        <source>Butter measured by volume or by weight, at 227 g to the U.S. cup (a U.S. stick, half a cup, is about 113 g): an average for butter pressed into the measure and levelled. Base unit the gram.</source>
        <translation>Beurre mesuré en volume ou en poids, à 227 g la tasse américaine (un bâtonnet américain, une demi-tasse, pèse environ 113 g)&#xa0;: une moyenne pour du beurre tassé dans la mesure puis arasé. Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Riz</translation>
    </message>
    <message>
        <source>Uncooked long-grain white rice measured by volume or by weight, at 185 g to the U.S. cup: USDA FoodData Central&apos;s weight, for rice poured into the measure and levelled. Base unit the gram.</source>
        <translation>Riz blanc long grain cru mesuré en volume ou en poids, à 185 g la tasse américaine&#xa0;: le poids de l’USDA FoodData Central pour du riz versé dans la mesure puis arasé. Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Rolled oats</source>
        <translation>Flocons d’avoine</translation>
    </message>
    <message>
        <source>Dry rolled oats (old-fashioned or quick) measured by volume or by weight, at 89 g to the U.S. cup: oats spooned into the measure and levelled, as baking charts give them (USDA FoodData Central gives 81 g). Base unit the gram.</source>
        <translation>Flocons d’avoine secs (entiers ou à cuisson rapide) mesurés en volume ou en poids, à 89 g la tasse américaine&#xa0;: des flocons versés à la cuillère dans la mesure puis arasés, comme l’indiquent les tableaux de pâtisserie (l’USDA FoodData Central donne 81 g). Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Honey</source>
        <translation>Miel</translation>
    </message>
    <message>
        <source>Honey measured by volume or by weight, at 339 g to the U.S. cup: an average for honey spooned or poured into the measure and levelled at the brim. Base unit the gram.</source>
        <translation>Miel mesuré en volume ou en poids, à 339 g la tasse américaine&#xa0;: une moyenne pour du miel versé à la cuillère ou directement dans la mesure puis arasé au bord. Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Milk</source>
        <translation>Lait</translation>
    </message>
    <message>
        <source>Whole cow&apos;s milk measured by volume or by weight, at 244 g to the U.S. cup: an average for milk poured into the measure level with its mark. Base unit the gram.</source>
        <translation>Lait de vache entier mesuré en volume ou en poids, à 244 g la tasse américaine&#xa0;: une moyenne pour du lait versé dans la mesure jusqu’à son repère. Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Water measured by volume or by weight, at 0.998 2 g to the millilitre (pure water at 20 °C, about 236.2 g to the U.S. cup): the measure filled level with its mark. Base unit the gram.</source>
        <translation>Eau mesurée en volume ou en poids, à 0,998 2 g le millilitre (eau pure à 20 °C, environ 236,2 g la tasse américaine)&#xa0;: la mesure remplie jusqu’à son repère. Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Table salt</source>
        <translation>Sel de table</translation>
    </message>
    <message>
        <source>Fine table salt measured by volume or by weight, at 18 g to the U.S. tablespoon (6 g to the teaspoon): salt spooned into the measure and levelled, where USDA FoodData Central and baking charts agree. Base unit the gram.</source>
        <translation>Sel de table fin mesuré en volume ou en poids, à 18 g la cuillère à soupe américaine (6 g la cuillère à café)&#xa0;: du sel versé à la cuillère dans la mesure puis arasé, valeur sur laquelle l’USDA FoodData Central et les tableaux de pâtisserie s’accordent. Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Cocoa powder</source>
        <translation>Cacao en poudre</translation>
    </message>
    <message>
        <source>Unsweetened cocoa powder measured by volume or by weight, at 86 g to the U.S. cup: USDA FoodData Central&apos;s weight, which the spooned-and-levelled cup of baking charts (84 g) comes within 5 % of. Base unit the gram.</source>
        <translation>Cacao en poudre non sucré mesuré en volume ou en poids, à 86 g la tasse américaine&#xa0;: le poids de l’USDA FoodData Central, dont la tasse remplie à la cuillère puis arasée des tableaux de pâtisserie (84 g) s’écarte de moins de 5&#xa0;%. Unité de base&#xa0;: le gramme.</translation>
    </message>
    <message>
        <source>Vegetable oil</source>
        <translation>Huile végétale</translation>
    </message>
    <message>
        <source>Liquid vegetable oil (canola, sunflower, soybean and the like) measured by volume or by weight, at 218 g to the U.S. cup: the measure filled level with its mark. Base unit the gram.</source>
        <translation>Huile végétale liquide (colza, tournesol, soja et autres) mesurée en volume ou en poids, à 218 g la tasse américaine&#xa0;: la mesure remplie jusqu’à son repère. Unité de base&#xa0;: le gramme.</translation>
    </message>
</context>
<context>
    <name>kestu::AboutDialog</name>
    <message>
        <source>About KestuConvert</source>
        <translation>À propos de KestuConvert</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Compilation&#xa0;:</translation>
    </message>
    <message>
        <source>Converter between units of measure</source>
        <translation>Convertisseur d’unités de mesure</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the KestuConvert developers</source>
        <translation>Copyright (C) 2026 les développeurs de KestuConvert</translation>
    </message>
</context>
<context>
    <name>kestu::AdvancedDialog</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>&amp;Base Unit</source>
        <translation>Unité de &amp;base</translation>
    </message>
    <message>
        <source>&amp;Numeric</source>
        <translation>&amp;Numérique</translation>
    </message>
    <message>
        <source>Infrequently Used &amp;Prefix</source>
        <translation>&amp;Préfixe peu usité</translation>
    </message>
    <message>
        <source>Use &amp;Expressions</source>
        <translation>Utiliser des &amp;expressions</translation>
    </message>
    <message>
        <source>Expressions:</source>
        <translation>Expressions&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Vers&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Depuis&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kestu::CategoriesEditor</name>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>&amp;Systems Related</source>
        <translation>&amp;Systèmes liés</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Change &amp;Icon...</source>
        <translation>Changer l’&amp;icône...</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kestu::CategoryPageWidget</name>
    <message>
        <source>System/Group:</source>
        <translation>Système/groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité&#xa0;:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Résultats&#xa0;:</translation>
    </message>
    <message>
        <source>Swap the From and To units (%1)</source>
        <translation>Échanger les unités de départ et d’arrivée (%1)</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Copy the first answer (%1)</source>
        <translation>Copier le premier résultat (%1)</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copier &amp;tout</translation>
    </message>
    <message>
        <source>Cook&apos;s</source>
        <translation>Cuisine</translation>
    </message>
    <message>
        <source>Fractions in the answer: the nearest 1/N, or the cook&apos;s eighths and thirds</source>
        <translation>Fractions dans le résultat&#xa0;: le 1/N le plus proche, ou les huitièmes et tiers de la cuisine</translation>
    </message>
</context>
<context>
    <name>kestu::CategoryPicker</name>
    <message>
        <source>Go to a category: open the list or type the first letters of its name</source>
        <translation>Aller à une catégorie&#xa0;: ouvrez la liste ou tapez les premières lettres de son nom</translation>
    </message>
    <message>
        <source>Cooking by weight</source>
        <translation>Cuisine au poids</translation>
    </message>
</context>
<context>
    <name>kestu::DialogLayout</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kestu::FactorDialog</name>
    <message>
        <source>Conversion Factor</source>
        <translation>Facteur de conversion</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>kestu::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unité&#xa0;:</translation>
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
        <translation>Aide de KestuConvert</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Su&amp;ivant</translation>
    </message>
    <message>
        <source>KestuConvert Help - %1</source>
        <translation>Aide de KestuConvert – %1</translation>
    </message>
</context>
<context>
    <name>kestu::HistoryWindow</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Filter: any part of a conversion</source>
        <translation>Filtre : une partie quelconque d&apos;une conversion</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Go to Conversion</source>
        <translation>&amp;Aller à la conversion</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Vider...</translation>
    </message>
    <message>
        <source>%1 %2 = %3</source>
        <translation>%1 %2 = %3</translation>
    </message>
    <message>
        <source>Clear the whole history of conversions?</source>
        <translation>Vider tout l&apos;historique des conversions&#xa0;?</translation>
    </message>
</context>
<context>
    <name>kestu::IconDialog</name>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>&amp;Filename:</source>
        <translation>Nom de &amp;fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Current Icon:</source>
        <translation>Icône a&amp;ctuelle&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.exe *.dll *.png *.svg);;Programs (*.exe);;Libraries (*.dll);;Icons (*.ico);;Pictures (*.png *.svg);;All Files (*)</source>
        <translation>Fichiers d’icônes (*.ico *.exe *.dll *.png *.svg);;Programmes (*.exe);;Bibliothèques (*.dll);;Icônes (*.ico);;Images (*.png *.svg);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>kestu::NameDialog</name>
    <message>
        <source>Unit Name</source>
        <translation>Nom de l’unité</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nom de la catégorie</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kestu::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Significant &amp;Digits:</source>
        <translation>&amp;Chiffres significatifs&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Thousands Separators</source>
        <translation>Séparateurs des &amp;milliers</translation>
    </message>
    <message>
        <source>Thousandths &amp;Separators</source>
        <translation>Séparateurs après la &amp;virgule</translation>
    </message>
    <message>
        <source>Show &amp;Abbreviations</source>
        <translation>Afficher les a&amp;bréviations</translation>
    </message>
    <message>
        <source>Show Infrequently Used &amp;Prefixes</source>
        <translation>Afficher les &amp;préfixes peu usités</translation>
    </message>
    <message>
        <source>Allow &amp;Editing</source>
        <translation>Autoriser l’é&amp;dition</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Used from the next start.</source>
        <translation>Prise en compte au prochain démarrage.</translation>
    </message>
    <message>
        <source>Show Alternative &amp;Formats</source>
        <translation>Afficher les &amp;formats alternatifs</translation>
    </message>
    <message>
        <source>Con&amp;vert as You Type</source>
        <translation>Convertir pendant la &amp;saisie</translation>
    </message>
    <message>
        <source>&amp;Copy Answers as Shown</source>
        <translation>Copier les résultats &amp;tels qu’affichés</translation>
    </message>
    <message>
        <source>&amp;Update currency rates at start-up when older than</source>
        <translation>Mettre à jo&amp;ur les taux de change au démarrage s’ils datent de plus de</translation>
    </message>
    <message>
        <source>Currency amounts with the significant di&amp;gits</source>
        <translation>Montants en devises avec les chiffres si&amp;gnificatifs</translation>
    </message>
    <message>
        <source>Cook&apos;s fractions (eighths and thirds)</source>
        <translation>Fractions de cuisine (huitièmes et tiers)</translation>
    </message>
    <message>
        <source>Fractions in a&amp;nswers:</source>
        <translation>Fractio&amp;ns dans les résultats&#xa0;:</translation>
    </message>
    <message>
        <source>U.S.</source>
        <translation>américaines</translation>
    </message>
    <message>
        <source>British</source>
        <translation>britanniques</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>métriques</translation>
    </message>
    <message>
        <source>as the system says</source>
        <translation>comme le dit le système</translation>
    </message>
    <message>
        <source>Units &amp;with national forms:</source>
        <translation>Unités selon le pa&amp;ys&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>the number of days after which the rates are updated</comment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Keep a history of conversions</source>
        <translation>Conserver l&apos;&amp;historique des conversions</translation>
    </message>
</context>
<context>
    <name>kestu::PairsMenu</name>
    <message>
        <source>Un&amp;pin Current Pair</source>
        <translation>&amp;Désépingler la paire actuelle</translation>
    </message>
    <message>
        <source>&amp;Pin Current Pair</source>
        <translation>&amp;Épingler la paire actuelle</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Recent Conversions</source>
        <translation>Conversions récentes</translation>
    </message>
</context>
<context>
    <name>kestu::ProgramGroupInstaller</name>
    <message>
        <source>KestuConvert Help</source>
        <translation>Aide de KestuConvert</translation>
    </message>
    <message>
        <source>KestuConvert Information</source>
        <translation>Informations sur KestuConvert</translation>
    </message>
</context>
<context>
    <name>kestu::ProgramHelp</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>Impossible de lancer l’aide.</translation>
    </message>
</context>
<context>
    <name>kestu::RatesUpdater</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kestu::ReadMeDialog</name>
    <message>
        <source>KestuConvert Read Me Information</source>
        <translation>KestuConvert – Lisez-moi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>kestu::SearchField</name>
    <message>
        <source>Search units and categories, or ask &quot;60 mph to km/h&quot; (%1)</source>
        <translation>Rechercher des unités et des catégories, ou demander «&#xa0;60 mph to km/h&#xa0;» (%1)</translation>
    </message>
    <message>
        <source>Nothing matches &quot;%1&quot;.</source>
        <translation>Aucun résultat pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 (category)</source>
        <translation>%1 (catégorie)</translation>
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
        <translation>Vouliez-vous dire&#xa0;: %1</translation>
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
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Make &quot;convert.txt&quot;</source>
        <translation>Créer «&#xa0;convert.txt&#xa0;»</translation>
    </message>
    <message>
        <source>KestuConvert Available Conversions</source>
        <translation>KestuConvert : conversions disponibles</translation>
    </message>
</context>
<context>
    <name>kestu::TableDialog</name>
    <message>
        <source>Size Chart</source>
        <translation>Tableau des tailles</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Début&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Fin&#xa0;:</translation>
    </message>
    <message>
        <source>Ste&amp;p:</source>
        <translation>&amp;Pas&#xa0;:</translation>
    </message>
    <message>
        <source>or C&amp;ount:</source>
        <translation>ou &amp;nombre&#xa0;:</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Save as CS&amp;V...</source>
        <translation>Enregistrer en CS&amp;V...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Imp&amp;rimer...</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Type a number in each field.</source>
        <translation>Tapez un nombre dans chaque champ.</translation>
    </message>
    <message>
        <source>Give a step or a count other than zero.</source>
        <translation>Indiquez un pas ou un nombre différent de zéro.</translation>
    </message>
    <message>
        <source>The step leads away from the end.</source>
        <translation>Le pas s&apos;éloigne de la fin.</translation>
    </message>
    <message>
        <source>A table holds at most %1 rows.</source>
        <translation>Un tableau compte au plus %1 lignes.</translation>
    </message>
    <message>
        <source>Named values have a size chart instead.</source>
        <translation>Les valeurs nommées ont un tableau des tailles à la place.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Imprimer le tableau</translation>
    </message>
</context>
<context>
    <name>kestu::UnitsEditor</name>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Advanced...</source>
        <translation>A&amp;vancé...</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Systems:</source>
        <translation>&amp;Systèmes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Abbreviations:</source>
        <translation>A&amp;bréviations&#xa0;:</translation>
    </message>
    <message>
        <source>Su&amp;bunits:</source>
        <translation>Sous-unit&amp;és&#xa0;:</translation>
    </message>
    <message>
        <source>Su&amp;perunits:</source>
        <translation>Sur-uni&amp;tés&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Factor:</source>
        <translation>&amp;Facteur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kestu::frame_c</name>
    <message>
        <source>&amp;Convert!</source>
        <translation>&amp;Convertir&#xa0;!</translation>
    </message>
    <message>
        <source>Con&amp;version Factor...</source>
        <translation>&amp;Facteur de conversion...</translation>
    </message>
    <message>
        <source>&amp;Show All...</source>
        <translation>&amp;Tout afficher...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Categories...</source>
        <translation>&amp;Catégories...</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>&amp;Unités...</translation>
    </message>
    <message>
        <source>&amp;Calculator...</source>
        <translation>&amp;Calculatrice...</translation>
    </message>
    <message>
        <source>&amp;Prefixes...</source>
        <translation>&amp;Préfixes...</translation>
    </message>
    <message>
        <source>Ph&amp;ysical Constants...</source>
        <translation>Constantes ph&amp;ysiques...</translation>
    </message>
    <message>
        <source>&amp;SI...</source>
        <translation>&amp;SI...</translation>
    </message>
    <message>
        <source>&amp;Metric...</source>
        <translation>Système &amp;métrique...</translation>
    </message>
    <message>
        <source>&amp;Imperial...</source>
        <translation>Système &amp;impérial...</translation>
    </message>
    <message>
        <source>&amp;U.S. Customary...</source>
        <translation>Système &amp;usuel américain...</translation>
    </message>
    <message>
        <source>A&amp;voirdupois...</source>
        <translation>A&amp;voirdupois...</translation>
    </message>
    <message>
        <source>&amp;Apothecaries&apos;...</source>
        <translation>Poids des &amp;apothicaires...</translation>
    </message>
    <message>
        <source>&amp;Troy...</source>
        <translation>Poids &amp;troy...</translation>
    </message>
    <message>
        <source>&amp;Other Systems...</source>
        <translation>Aut&amp;res systèmes...</translation>
    </message>
    <message>
        <source>Install &amp;Group &amp;&amp; Icons</source>
        <translation>Installer le &amp;groupe et les icônes</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Utiliser l’aide</translation>
    </message>
    <message>
        <source>&amp;About KestuConvert...</source>
        <translation>À &amp;propos de KestuConvert...</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Références</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>Con&amp;figuration</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>Catégor&amp;ie&#xa0;:</translation>
    </message>
    <message>
        <source>Update &amp;Currency Rates...</source>
        <translation>Mettre à jour les &amp;taux de change...</translation>
    </message>
    <message>
        <source>Rece&amp;nt</source>
        <translation>Réce&amp;nts</translation>
    </message>
    <message>
        <source>&amp;Table...</source>
        <translation>T&amp;ableau...</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>Waiting for another program to finish saving %1...</source>
        <translation>En attente qu&apos;un autre programme finisse d&apos;enregistrer %1...</translation>
    </message>
</context>
<context>
    <name>strings</name>
    <message>
        <source>The input value is invalid.</source>
        <translation>La valeur saisie n’est pas valide.</translation>
    </message>
    <message>
        <source>The input value is too large or too small.</source>
        <translation>La valeur saisie est trop grande ou trop petite.</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 as its denominator.</source>
        <translation>Une fraction ne peut pas avoir 0 comme dénominateur.</translation>
    </message>
    <message>
        <source>This is an infrequently used prefix, and the
&apos;Show Infrequently Used Prefixes&apos; check box is not
set. Cannot jump to unit!</source>
        <translation>Ce préfixe est peu usité et la case
«&#xa0;Afficher les préfixes peu usités&#xa0;» n’est pas
cochée. Impossible d’aller à l’unité&#xa0;!</translation>
    </message>
    <message>
        <source>KestuConvert has created the file &apos;convert.txt&apos; in the current directory.</source>
        <translation>KestuConvert a créé le fichier «&#xa0;convert.txt&#xa0;» dans le dossier courant.</translation>
    </message>
    <message>
        <source>KestuConvert could not create &apos;convert.txt&apos;.
Check to make sure there is enough disk space available and that
the file is not write protected.</source>
        <translation>KestuConvert n’a pas pu créer «&#xa0;convert.txt&#xa0;».
Vérifiez qu’il reste assez d’espace disque et que
le fichier n’est pas protégé en écriture.</translation>
    </message>
    <message>
        <source>No conversion available.</source>
        <translation>Aucune conversion possible.</translation>
    </message>
    <message>
        <source>There must be one, and only one base unit!</source>
        <translation>Il faut une unité de base, et une seule&#xa0;!</translation>
    </message>
    <message>
        <source>At least one system must be supplied.</source>
        <translation>Indiquez au moins un système.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this unit?</source>
        <translation>Voulez-vous vraiment supprimer cette unité&#xa0;?</translation>
    </message>
    <message>
        <source>Unit name must be filled out.</source>
        <translation>Le nom de l’unité doit être renseigné.</translation>
    </message>
    <message>
        <source>Both expressions must be filled out.</source>
        <translation>Les deux expressions doivent être renseignées.</translation>
    </message>
    <message>
        <source>Are you sure you wish to update the data?</source>
        <translation>Voulez-vous vraiment mettre à jour les données&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot delete every category.</source>
        <translation>Impossible de supprimer toutes les catégories.</translation>
    </message>
    <message>
        <source>A category description must be supplied.</source>
        <translation>Indiquez une description de la catégorie.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this category?</source>
        <translation>Voulez-vous vraiment supprimer cette catégorie&#xa0;?</translation>
    </message>
    <message>
        <source>A category name must be supplied.</source>
        <translation>Indiquez un nom de catégorie.</translation>
    </message>
    <message>
        <source>There are no icons in this file.</source>
        <translation>Ce fichier ne contient aucune icône.</translation>
    </message>
    <message>
        <source>Factor recursively defined!</source>
        <translation>Facteur défini de façon récursive&#xa0;!</translation>
    </message>
    <message>
        <source>Loading unit %s.
%i total units.</source>
        <translation>Chargement de l’unité %s.
%i unités au total.</translation>
    </message>
    <message>
        <source>Please wait, while KestuConvert loads units.</source>
        <translation>Veuillez patienter pendant que KestuConvert charge les unités.</translation>
    </message>
    <message>
        <source>Loading Units...</source>
        <translation>Chargement des unités...</translation>
    </message>
    <message>
        <source>Could not open file &apos;%1&apos; for reading.  Try reinstalling this file.</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;» en lecture. Essayez de réinstaller ce fichier.</translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;.  Try reinstalling this file.</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». Essayez de réinstaller ce fichier.</translation>
    </message>
    <message>
        <source>Could not open file &apos;%1&apos; for writing.  Make sure this file is not 
write protected.  If the problem persists, try reinstalling this file.</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;» en écriture. Vérifiez que ce fichier n’est pas
protégé en écriture. Si le problème persiste, essayez de réinstaller ce fichier.</translation>
    </message>
    <message>
        <source>Could not write to file &apos;%1&apos;.   Check for available file space or try reinstalling this file.</source>
        <translation>Impossible d’écrire dans le fichier «&#xa0;%1&#xa0;». Vérifiez l’espace disque libre ou essayez de réinstaller ce fichier.</translation>
    </message>
    <message>
        <source>Unable to create a new group or some of the icons.</source>
        <translation>Impossible de créer le nouveau groupe ou certaines des icônes.</translation>
    </message>
    <message>
        <source>Successfully created a new group and icons.</source>
        <translation>Le nouveau groupe et les icônes ont été créés.</translation>
    </message>
    <message>
        <source>Internal application error.</source>
        <translation>Erreur interne du programme.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez saisir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>KestuConvert</source>
        <translation>KestuConvert</translation>
    </message>
    <message>
        <source>Show all conversions
Show All</source>
        <translation>Afficher toutes les conversions
Tout afficher</translation>
    </message>
    <message>
        <source>Change options
Options</source>
        <translation>Modifier les options
Options</translation>
    </message>
    <message>
        <source>Convert the current input value
Convert!</source>
        <translation>Convertir la valeur saisie
Convertir&#xa0;!</translation>
    </message>
    <message>
        <source>Find the specified conversion
Find</source>
        <translation>Rechercher la conversion indiquée
Rechercher</translation>
    </message>
    <message>
        <source>Show conversion factor between units
Factor</source>
        <translation>Afficher le facteur de conversion entre les unités
Facteur</translation>
    </message>
    <message>
        <source>Add, delete and edit categories
Categories</source>
        <translation>Ajouter, supprimer et modifier des catégories
Catégories</translation>
    </message>
    <message>
        <source>Add, delete and edit units
Units</source>
        <translation>Ajouter, supprimer et modifier des unités
Unités</translation>
    </message>
    <message>
        <source>Show physical constants
Constants</source>
        <translation>Afficher les constantes physiques
Constantes</translation>
    </message>
    <message>
        <source>Show SI and metric prefixes
Prefixes</source>
        <translation>Afficher les préfixes SI et métriques
Préfixes</translation>
    </message>
    <message>
        <source>Information about the SI system
SI</source>
        <translation>Informations sur le SI
SI</translation>
    </message>
    <message>
        <source>Information about the metric system
Metric</source>
        <translation>Informations sur le système métrique
Métrique</translation>
    </message>
    <message>
        <source>Information about the avoirdupois system
Avoirdupois</source>
        <translation>Informations sur le système avoirdupois
Avoirdupois</translation>
    </message>
    <message>
        <source>Information about the apothecaries&apos; system
Apothecaries&apos;</source>
        <translation>Informations sur le poids des apothicaires
Apothicaires</translation>
    </message>
    <message>
        <source>Information about the troy system
Troy</source>
        <translation>Informations sur le poids troy
Troy</translation>
    </message>
    <message>
        <source>Information about the imperial system
Imperial</source>
        <translation>Informations sur le système impérial
Impérial</translation>
    </message>
    <message>
        <source>Information about the U.S. customary system
U.S. Customary</source>
        <translation>Informations sur le système usuel des États-Unis
Usuel américain</translation>
    </message>
    <message>
        <source>Information on other systems
Other Systems</source>
        <translation>Informations sur les autres systèmes
Autres systèmes</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations sur le programme, sa version et ses droits
À propos</translation>
    </message>
    <message>
        <source>Quit KestuConvert
Exit</source>
        <translation>Quitter KestuConvert
Quitter</translation>
    </message>
    <message>
        <source>List Help topics
Help Index</source>
        <translation>Lister les rubriques d’aide
Index de l’aide</translation>
    </message>
    <message>
        <source>Display instructions about how to use help
Help</source>
        <translation>Afficher comment utiliser l’aide
Aide</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Afficher l’aide sur les boutons, menus et fenêtres cliqués
Aide</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Afficher l’aide sur la tâche ou la commande en cours
Aide</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Appuyez sur F1 pour obtenir de l’aide</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DÉFIL</translation>
    </message>
    <message>
        <source>Would you like to install a menu folder 
and icons for starting KestuConvert?</source>
        <translation>Voulez-vous installer un dossier de menu et des icônes
pour lancer KestuConvert&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to view the latest information on KestuConvert?</source>
        <translation>Voulez-vous lire les dernières informations sur KestuConvert&#xa0;?</translation>
    </message>
    <message>
        <source>No calculator was found. Install one of these programs: %1.</source>
        <translation>Aucune calculatrice n’a été trouvée. Installez l’un de ces programmes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Install a menu folder and icons
Install Group</source>
        <translation>Installer un dossier de menu et des icônes
Installer le groupe</translation>
    </message>
    <message>
        <source>Start the calculator
Calculator</source>
        <translation>Lancer la calculatrice
Calculatrice</translation>
    </message>
    <message>
        <source>Download the latest currency exchange rates
Update Currency Rates</source>
        <translation>Télécharger les derniers taux de change
Mettre à jour les taux</translation>
    </message>
    <message>
        <source>No currency rates yet: download the European Central Bank&apos;s reference rates to get the Currency category
Update Currency Rates</source>
        <translation>Pas encore de taux de change&#xa0;: téléchargez les taux de référence de la Banque centrale européenne pour obtenir la catégorie «&#xa0;Devises&#xa0;»
Mettre à jour les taux</translation>
    </message>
    <message>
        <source>Downloading currency rates from %1...</source>
        <translation>Téléchargement des taux de change depuis %1...</translation>
    </message>
    <message numerus="yes">
        <source>%n currency rates of %1 were read from %2.</source>
        <translation>
            <numerusform>%n taux de change du %1 a été lu depuis %2.</numerusform>
            <numerusform>%n taux de change du %1 ont été lus depuis %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>European Central Bank reference rates of %1</source>
        <translation>Taux de référence de la Banque centrale européenne du %1</translation>
    </message>
    <message>
        <source>Rates of %1 from %2</source>
        <translation>Taux du %1 provenant de %2</translation>
    </message>
    <message numerus="yes">
        <source>rates of %1, %n days old</source>
        <translation>
            <numerusform>taux du %1, datant de %n jour</numerusform>
            <numerusform>taux du %1, datant de %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>The currency rates could not be updated: %1</source>
        <translation>Impossible de mettre à jour les taux de change&#xa0;: %1</translation>
    </message>
    <message>
        <source>A user category named &quot;Currency&quot; is kept; the currency rates are not shown in it.</source>
        <translation>Une catégorie personnelle nommée «&#xa0;Currency&#xa0;» est conservée&#xa0;; les taux de change n’y sont pas affichés.</translation>
    </message>
    <message>
        <source>Updating the currency rates</source>
        <translation>Mise à jour des taux de change</translation>
    </message>
    <message>
        <source>The base of the rates: every rate is an amount per euro.</source>
        <translation>La base des taux&#xa0;: chaque taux est un montant par euro.</translation>
    </message>
    <message>
        <source>1 EUR = %1 %2 on %3.</source>
        <translation>1 EUR = %1 %2 le %3.</translation>
    </message>
    <message>
        <source>Another program is saving the file &apos;%1&apos; and has not finished within 10 seconds.
Retry to wait for it again, or Cancel to go back without saving.</source>
        <translation>Un autre programme enregistre le fichier «&#xa0;%1&#xa0;» et n’a pas terminé au bout de 10 secondes.
Choisissez Réessayer pour attendre encore, ou Annuler pour revenir sans enregistrer.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was changed by another program after KestuConvert read it.

Yes: add the other program&apos;s changes to yours, then save.
No: save yours and keep the other program&apos;s version as &apos;%2&apos;.
Cancel: do not save now.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été modifié par un autre programme après sa lecture par KestuConvert.

Oui&#xa0;: ajouter les modifications de l’autre programme aux vôtres, puis enregistrer.
Non&#xa0;: enregistrer votre version et conserver celle de l’autre programme sous «&#xa0;%2&#xa0;».
Annuler&#xa0;: ne pas enregistrer maintenant.</translation>
    </message>
    <message>
        <source>Could not write to file &apos;%1&apos;: the disk is full.</source>
        <translation>Impossible d’écrire dans le fichier «&#xa0;%1&#xa0;»&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>Could not write to file &apos;%1&apos;: permission was refused.</source>
        <translation>Impossible d’écrire dans le fichier «&#xa0;%1&#xa0;»&#xa0;: l’autorisation a été refusée.</translation>
    </message>
    <message>
        <source>The other program&apos;s version is kept in &apos;%1&apos;.</source>
        <translation>La version de l’autre programme est conservée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed by another program while the database was built, so it was not replaced.</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié par un autre programme pendant la construction de la base de données&#xa0;; il n’a donc pas été remplacé.</translation>
    </message>
    <message>
        <source>Nothing was saved: the link &apos;%1&apos; on the way to the file belongs to another user, who could point it at any file of yours.</source>
        <translation>Rien n’a été enregistré&#xa0;: le lien «&#xa0;%1&#xa0;» sur le chemin du fichier appartient à un autre utilisateur, qui pourrait le faire pointer vers n’importe lequel de vos fichiers.</translation>
    </message>
    <message>
        <source>Another program is saving %1; try again when it has finished.</source>
        <translation>Un autre programme enregistre %1&#xa0;; réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>Could not open file &apos;%1&apos; for reading.</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;» en lecture.</translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;.</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The factor of this unit cannot be evaluated. Keep the unit with this factor anyway?</source>
        <translation>Le facteur de cette unité ne peut pas être évalué. Conserver quand même l’unité avec ce facteur&#xa0;?</translation>
    </message>
    <message>
        <source>A category named &apos;%1&apos; already exists. Choose another name.</source>
        <translation>Une catégorie nommée «&#xa0;%1&#xa0;» existe déjà. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Expression nested too deeply (more than 256 levels).</source>
        <translation>Expression trop profondément imbriquée (plus de 256 niveaux).</translation>
    </message>
    <message>
        <source>Factor needs more than 1,000 expansions of unit names.</source>
        <translation>Le facteur demande plus de 1&#xa0;000 substitutions de noms d’unités.</translation>
    </message>
    <message>
        <source>Factor too long once its unit names are expanded (more than 65,536 characters).</source>
        <translation>Facteur trop long après substitution de ses noms d’unités (plus de 65&#xa0;536 caractères).</translation>
    </message>
    <message>
        <source>Factor holds more than 20 names.</source>
        <translation>Le facteur contient plus de 20 noms.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file, so it was not read and will not be written.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier ordinaire&#xa0;; il n’a donc pas été lu et ne sera pas écrit.</translation>
    </message>
    <message>
        <source>(line %1): </source>
        <translation> (ligne %1) : </translation>
    </message>
    <message>
        <source>Unterminated string</source>
        <translation>Chaîne non terminée</translation>
    </message>
    <message>
        <source>Illegal type</source>
        <translation>Type non autorisé</translation>
    </message>
    <message>
        <source>LValue required</source>
        <translation>Valeur assignable (lvalue) requise</translation>
    </message>
    <message>
        <source>) expected</source>
        <translation>) attendue</translation>
    </message>
    <message>
        <source>&apos; expected</source>
        <translation>&apos; attendu</translation>
    </message>
    <message>
        <source>( expected</source>
        <translation>( attendue</translation>
    </message>
    <message>
        <source>Parameter expected</source>
        <translation>Paramètre attendu</translation>
    </message>
    <message>
        <source>Identifier expected</source>
        <translation>Identificateur attendu</translation>
    </message>
    <message>
        <source>Assignment operator expected</source>
        <translation>Opérateur d’affectation attendu</translation>
    </message>
    <message>
        <source>TO statement expected</source>
        <translation>Instruction TO attendue</translation>
    </message>
    <message>
        <source>Field end &apos;]&apos; not found</source>
        <translation>Fin de champ « ] » introuvable</translation>
    </message>
    <message>
        <source>Identifier cannot be changed</source>
        <translation>L’identificateur ne peut pas être modifié</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Erreur de syntaxe</translation>
    </message>
    <message>
        <source>SCENE statement expected</source>
        <translation>Instruction SCENE attendue</translation>
    </message>
    <message>
        <source>Time is not in expected format</source>
        <translation>L’heure n’est pas au format attendu</translation>
    </message>
    <message>
        <source>String expected</source>
        <translation>Chaîne attendue</translation>
    </message>
    <message>
        <source>To Expression</source>
        <translation>Expression Vers</translation>
    </message>
    <message>
        <source>From Expression</source>
        <translation>Expression De</translation>
    </message>
    <message>
        <source>Show the current conversion as a table over a range of values, or the size chart
Table</source>
        <translation>Afficher la conversion en cours sous forme de tableau sur une plage de valeurs, ou le tableau des tailles
Tableau</translation>
    </message>
    <message>
        <source>List the conversions made, newest first, and go back to one
History</source>
        <translation>Lister les conversions faites, la plus récente d&apos;abord, et revenir à l&apos;une d&apos;elles
Historique</translation>
    </message>
</context>
</TS>
