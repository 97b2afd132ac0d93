<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Abrir en KestuConvert</translation>
    </message>
</context>
<context>
    <name>categories</name>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Distance between two points, with the metre as base unit.</source>
        <translation>Distancia entre dos puntos, con el metro como unidad base.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Extent of a surface, with the square metre as base unit.</source>
        <translation>Extensión de una superficie, con el metro cuadrado como unidad base.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Space taken up by a body or held by a container, with the cubic metre as base unit.</source>
        <translation>Espacio que ocupa un cuerpo o que cabe en un recipiente, con el metro cúbico como unidad base.</translation>
    </message>
    <message>
        <source>Dry volume</source>
        <translation>Volumen de áridos</translation>
    </message>
    <message>
        <source>Volume of grain, fruit and other loose goods heaped in a measure, with the cubic metre as base unit.</source>
        <translation>Volumen de grano, fruta y otros productos a granel colmados en una medida, con el metro cúbico como unidad base.</translation>
    </message>
    <message>
        <source>Cooking measures</source>
        <translation>Medidas de cocina</translation>
    </message>
    <message>
        <source>Spoons, cups and other kitchen measures of volume, with the millilitre as base unit.</source>
        <translation>Cucharas, tazas y otras medidas de volumen de cocina, con el mililitro como unidad base.</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Amount of matter, what a balance compares, with the kilogram as base unit.</source>
        <translation>Cantidad de materia, lo que compara una balanza, con el kilogramo como unidad base.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Duration of events and intervals between them, with the second as base unit.</source>
        <translation>Duración de los sucesos y de los intervalos entre ellos, con el segundo como unidad base.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Thermodynamic temperature and the everyday temperature scales, with the kelvin as base unit.</source>
        <translation>Temperatura termodinámica y escalas de temperatura de uso diario, con el kelvin como unidad base.</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Diferencia de temperatura</translation>
    </message>
    <message>
        <source>Size of a temperature step or interval (not a reading on a scale), with the kelvin as base unit.</source>
        <translation>Tamaño de un salto o intervalo de temperatura (no una lectura en una escala), con el kelvin como unidad base.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Distance travelled per unit of time, with the metre per second as base unit.</source>
        <translation>Distancia recorrida por unidad de tiempo, con el metro por segundo como unidad base.</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Time taken per unit of distance, the reciprocal of speed, with the second per metre as base unit.</source>
        <translation>Tiempo empleado por unidad de distancia, el inverso de la velocidad, con el segundo por metro como unidad base.</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Rate of change of speed, with the metre per second squared as base unit.</source>
        <translation>Ritmo de cambio de la velocidad, con el metro por segundo al cuadrado como unidad base.</translation>
    </message>
    <message>
        <source>Plane angle</source>
        <translation>Ángulo plano</translation>
    </message>
    <message>
        <source>Opening between two lines that meet, with the radian as base unit.</source>
        <translation>Abertura entre dos líneas que se cortan, con el radián como unidad base.</translation>
    </message>
    <message>
        <source>Solid angle</source>
        <translation>Ángulo sólido</translation>
    </message>
    <message>
        <source>Opening of a cone seen from its apex, with the steradian as base unit.</source>
        <translation>Abertura de un cono vista desde su vértice, con el estereorradián como unidad base.</translation>
    </message>
    <message>
        <source>Angular velocity</source>
        <translation>Velocidad angular</translation>
    </message>
    <message>
        <source>Rate of turning, with the radian per second as base unit.</source>
        <translation>Velocidad de giro, con el radián por segundo como unidad base.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Number of repetitions per unit of time, with the hertz as base unit.</source>
        <translation>Número de repeticiones por unidad de tiempo, con el hercio como unidad base.</translation>
    </message>
    <message>
        <source>Typography</source>
        <translation>Tipografía</translation>
    </message>
    <message>
        <source>Sizes of type, lines and page elements in printing and on screens, with the metre as base unit.</source>
        <translation>Tamaños de letra, líneas y elementos de página en la imprenta y en pantalla, con el metro como unidad base.</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Recuentos</translation>
    </message>
    <message>
        <source>Numbers of things counted in groups: pairs, dozens, grosses, reams and the large numbers, with one item as base unit.</source>
        <translation>Cantidades de cosas contadas en grupos: pares, docenas, gruesas, resmas y los números grandes, con una pieza como unidad base.</translation>
    </message>
    <message>
        <source>Ratios</source>
        <translation>Proporciones</translation>
    </message>
    <message>
        <source>Dimensionless ratios and fractions: percent, per mille, parts per million and logarithmic ratio levels, with the plain ratio as base unit.</source>
        <translation>Proporciones y fracciones adimensionales: por ciento, por mil, partes por millón y niveles logarítmicos, con la proporción simple como unidad base.</translation>
    </message>
    <message>
        <source>Angle of slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Steepness of a road, roof or terrain as a ratio, percentage or angle, with the ratio of rise to run as base unit.</source>
        <translation>Inclinación de una carretera, un tejado o un terreno como proporción, porcentaje o ángulo, con la razón entre altura y distancia horizontal como unidad base.</translation>
    </message>
    <message>
        <source>Angular acceleration</source>
        <translation>Aceleración angular</translation>
    </message>
    <message>
        <source>Rate of change of angular velocity, with the radian per second squared as base unit.</source>
        <translation>Ritmo de cambio de la velocidad angular, con el radián por segundo al cuadrado como unidad base.</translation>
    </message>
    <message>
        <source>Print and screen resolution</source>
        <translation>Resolución de impresión y pantalla</translation>
    </message>
    <message>
        <source>Fineness of printing, scanning and displays as dots per length, with the dot per metre as base unit.</source>
        <translation>Finura de impresión, escaneo y pantallas en puntos por longitud, con el punto por metro como unidad base.</translation>
    </message>
    <message>
        <source>Wavenumber</source>
        <translation>Número de onda</translation>
    </message>
    <message>
        <source>Number of waves per unit of length, the reciprocal of a wavelength, with the reciprocal metre as base unit.</source>
        <translation>Número de ondas por unidad de longitud, el inverso de la longitud de onda, con el metro recíproco como unidad base.</translation>
    </message>
    <message>
        <source>Musical interval</source>
        <translation>Intervalo musical</translation>
    </message>
    <message>
        <source>Distance between two pitches as a frequency ratio, in octaves, semitones and cents, with the plain frequency ratio as base unit.</source>
        <translation>Distancia entre dos alturas de sonido como razón de frecuencias, en octavas, semitonos y cents, con la razón de frecuencias simple como unidad base.</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Push or pull on a body, in newtons (kg·m/s²).</source>
        <translation>Empuje o tracción sobre un cuerpo, en newtons (kg·m/s²).</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Force per unit area, in pascals (N/m²); also stress.</source>
        <translation>Fuerza por unidad de superficie, en pascales (N/m²); también la tensión mecánica.</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Work, heat and energy, in joules (N·m = W·s).</source>
        <translation>Trabajo, calor y energía, en julios (N·m = W·s).</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Rate of doing work or transferring energy, in watts (J/s).</source>
        <translation>Trabajo realizado o energía transferida por unidad de tiempo, en vatios (J/s).</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Par de torsión</translation>
    </message>
    <message>
        <source>Turning effect of a force about an axis, in newton metres.</source>
        <translation>Efecto de giro de una fuerza alrededor de un eje, en newtons metro.</translation>
    </message>
    <message>
        <source>Momentum</source>
        <translation>Cantidad de movimiento</translation>
    </message>
    <message>
        <source>Mass times velocity, in kilogram metres per second (N·s).</source>
        <translation>Masa por velocidad, en kilogramos metro por segundo (N·s).</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Mass per unit volume, in kilograms per cubic metre.</source>
        <translation>Masa por unidad de volumen, en kilogramos por metro cúbico.</translation>
    </message>
    <message>
        <source>Specific volume</source>
        <translation>Volumen específico</translation>
    </message>
    <message>
        <source>Volume per unit mass, the reciprocal of density, in cubic metres per kilogram.</source>
        <translation>Volumen por unidad de masa, el inverso de la densidad, en metros cúbicos por kilogramo.</translation>
    </message>
    <message>
        <source>Linear density</source>
        <translation>Densidad lineal</translation>
    </message>
    <message>
        <source>Mass per unit length, in kilograms per metre; includes yarn counts.</source>
        <translation>Masa por unidad de longitud, en kilogramos por metro; incluye los títulos de hilo.</translation>
    </message>
    <message>
        <source>Area density</source>
        <translation>Densidad superficial</translation>
    </message>
    <message>
        <source>Mass per unit area, in kilograms per square metre; includes paper and fabric weights.</source>
        <translation>Masa por unidad de superficie, en kilogramos por metro cuadrado; incluye los gramajes de papel y tela.</translation>
    </message>
    <message>
        <source>Mass flow</source>
        <translation>Caudal másico</translation>
    </message>
    <message>
        <source>Mass passing per unit time, in kilograms per second.</source>
        <translation>Masa que pasa por unidad de tiempo, en kilogramos por segundo.</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Caudal volumétrico</translation>
    </message>
    <message>
        <source>Volume passing per unit time, in cubic metres per second.</source>
        <translation>Volumen que pasa por unidad de tiempo, en metros cúbicos por segundo.</translation>
    </message>
    <message>
        <source>Dynamic viscosity</source>
        <translation>Viscosidad dinámica</translation>
    </message>
    <message>
        <source>Resistance of a fluid to shear flow, in pascal seconds.</source>
        <translation>Resistencia de un fluido al flujo por cizalla, en pascales segundo.</translation>
    </message>
    <message>
        <source>Kinematic viscosity</source>
        <translation>Viscosidad cinemática</translation>
    </message>
    <message>
        <source>Dynamic viscosity divided by density, in square metres per second.</source>
        <translation>Viscosidad dinámica dividida por la densidad, en metros cuadrados por segundo.</translation>
    </message>
    <message>
        <source>Surface tension</source>
        <translation>Tensión superficial</translation>
    </message>
    <message>
        <source>Force per unit length along a liquid surface, in newtons per metre.</source>
        <translation>Fuerza por unidad de longitud a lo largo de la superficie de un líquido, en newtons por metro.</translation>
    </message>
    <message>
        <source>Fuel economy</source>
        <translation>Consumo de combustible</translation>
    </message>
    <message>
        <source>Distance travelled per amount of fuel, or fuel used per distance, on a base of kilometres per litre.</source>
        <translation>Distancia recorrida por cantidad de combustible, o combustible gastado por distancia, con base en kilómetros por litro.</translation>
    </message>
    <message>
        <source>Electric-vehicle consumption</source>
        <translation>Consumo de vehículos eléctricos</translation>
    </message>
    <message>
        <source>Electric energy used per distance, or distance per energy, on a base of kilowatt-hours per 100 kilometres.</source>
        <translation>Energía eléctrica gastada por distancia, o distancia por energía, con base en kilovatios hora por 100 kilómetros.</translation>
    </message>
    <message>
        <source>Specific energy</source>
        <translation>Energía específica</translation>
    </message>
    <message>
        <source>Energy per unit mass, in joules per kilogram; heating values and battery energy.</source>
        <translation>Energía por unidad de masa, en julios por kilogramo; poderes caloríficos y energía de baterías.</translation>
    </message>
    <message>
        <source>Energy density</source>
        <translation>Densidad de energía</translation>
    </message>
    <message>
        <source>Energy per unit volume, in joules per cubic metre; includes heating values of gases and fuels.</source>
        <translation>Energía por unidad de volumen, en julios por metro cúbico; incluye los poderes caloríficos de gases y combustibles.</translation>
    </message>
    <message>
        <source>Specific heat capacity</source>
        <translation>Capacidad calorífica específica</translation>
    </message>
    <message>
        <source>Heat needed to warm a unit mass by one degree, in joules per kilogram kelvin.</source>
        <translation>Calor necesario para calentar una unidad de masa un grado, en julios por kilogramo kelvin.</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Conductividad térmica</translation>
    </message>
    <message>
        <source>Rate of heat flow through a material per unit area and temperature gradient, in watts per metre kelvin.</source>
        <translation>Flujo de calor a través de un material por unidad de superficie y gradiente de temperatura, en vatios por metro kelvin.</translation>
    </message>
    <message>
        <source>Heat transfer coefficient</source>
        <translation>Coeficiente de transmisión térmica</translation>
    </message>
    <message>
        <source>Heat flow per unit area and temperature difference, in watts per square metre kelvin; also the U-value.</source>
        <translation>Flujo de calor por unidad de superficie y diferencia de temperatura, en vatios por metro cuadrado kelvin; también el valor U.</translation>
    </message>
    <message>
        <source>Thermal insulance</source>
        <translation>Resistencia térmica</translation>
    </message>
    <message>
        <source>Resistance of a layer to heat flow per unit area, in square metre kelvins per watt; the R-value.</source>
        <translation>Resistencia de una capa al flujo de calor por unidad de superficie, en metros cuadrados kelvin por vatio; el valor R.</translation>
    </message>
    <message>
        <source>Heat flux density</source>
        <translation>Densidad de flujo térmico</translation>
    </message>
    <message>
        <source>Heat or radiant power per unit area, in watts per square metre; includes irradiance.</source>
        <translation>Potencia térmica o radiante por unidad de superficie, en vatios por metro cuadrado; incluye la irradiancia.</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>Nivel de potencia</translation>
    </message>
    <message>
        <source>Power on a linear scale in watts, or as a logarithmic level in decibels or nepers against a stated reference power.</source>
        <translation>Potencia en escala lineal en vatios, o como nivel logarítmico en decibelios o néperes respecto a una potencia de referencia dada.</translation>
    </message>
    <message>
        <source>Sound pressure level</source>
        <translation>Nivel de presión sonora</translation>
    </message>
    <message>
        <source>Sound pressure in pascals, or as a level in decibels or nepers against a stated reference pressure.</source>
        <translation>Presión sonora en pascales, o como nivel en decibelios o néperes respecto a una presión de referencia dada.</translation>
    </message>
    <message>
        <source>Moment of inertia</source>
        <translation>Momento de inercia</translation>
    </message>
    <message>
        <source>Resistance of a body to changes of its rotation, in kilogram square metres.</source>
        <translation>Resistencia de un cuerpo a los cambios de su rotación, en kilogramos metro cuadrado.</translation>
    </message>
    <message>
        <source>Power-to-weight ratio</source>
        <translation>Relación potencia-peso</translation>
    </message>
    <message>
        <source>Power per unit mass of a vehicle or engine, in watts per kilogram; also its reciprocal, mass per power.</source>
        <translation>Potencia por unidad de masa de un vehículo o motor, en vatios por kilogramo; también su inverso, masa por potencia.</translation>
    </message>
    <message>
        <source>Molar energy</source>
        <translation>Energía molar</translation>
    </message>
    <message>
        <source>Energy per amount of substance, in joules per mole; also energies per particle.</source>
        <translation>Energía por cantidad de sustancia, en julios por mol; también energías por partícula.</translation>
    </message>
    <message>
        <source>Spring rate</source>
        <translation>Constante de resorte</translation>
    </message>
    <message>
        <source>Stiffness of a spring or structure, force per unit deflection, in newtons per metre.</source>
        <translation>Rigidez de un resorte o una estructura, fuerza por unidad de deformación, en newtons por metro.</translation>
    </message>
    <message>
        <source>Electric current</source>
        <translation>Corriente eléctrica</translation>
    </message>
    <message>
        <source>Rate of flow of electric charge, in amperes.</source>
        <translation>Flujo de carga eléctrica por unidad de tiempo, en amperios.</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión eléctrica</translation>
    </message>
    <message>
        <source>Electric potential difference and electromotive force, in volts.</source>
        <translation>Diferencia de potencial eléctrico y fuerza electromotriz, en voltios.</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistencia</translation>
    </message>
    <message>
        <source>Electric resistance and impedance, in ohms.</source>
        <translation>Resistencia eléctrica e impedancia, en ohmios.</translation>
    </message>
    <message>
        <source>Conductance</source>
        <translation>Conductancia</translation>
    </message>
    <message>
        <source>Electric conductance and admittance, the inverse of resistance, in siemens.</source>
        <translation>Conductancia eléctrica y admitancia, el inverso de la resistencia, en siemens.</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Ability to store electric charge per volt, in farads.</source>
        <translation>Capacidad de almacenar carga eléctrica por voltio, en faradios.</translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation>Inductancia</translation>
    </message>
    <message>
        <source>Magnetic flux linked per ampere of current, in henries.</source>
        <translation>Flujo magnético enlazado por amperio de corriente, en henrios.</translation>
    </message>
    <message>
        <source>Electric charge</source>
        <translation>Carga eléctrica</translation>
    </message>
    <message>
        <source>Quantity of electricity, in coulombs.</source>
        <translation>Cantidad de electricidad, en culombios.</translation>
    </message>
    <message>
        <source>Magnetic flux</source>
        <translation>Flujo magnético</translation>
    </message>
    <message>
        <source>Total magnetic field through a surface, in webers.</source>
        <translation>Campo magnético total a través de una superficie, en wéberes.</translation>
    </message>
    <message>
        <source>Magnetic flux density</source>
        <translation>Densidad de flujo magnético</translation>
    </message>
    <message>
        <source>Strength of a magnetic field as flux per area (the B field), in teslas.</source>
        <translation>Intensidad de un campo magnético como flujo por superficie (el campo B), en teslas.</translation>
    </message>
    <message>
        <source>Magnetic field strength</source>
        <translation>Intensidad de campo magnético</translation>
    </message>
    <message>
        <source>Magnetising field (the H field), in amperes per metre.</source>
        <translation>Campo magnetizante (el campo H), en amperios por metro.</translation>
    </message>
    <message>
        <source>Luminous intensity</source>
        <translation>Intensidad luminosa</translation>
    </message>
    <message>
        <source>Light given out by a source in one direction, weighted for the human eye, in candelas.</source>
        <translation>Luz emitida por una fuente en una dirección, ponderada para el ojo humano, en candelas.</translation>
    </message>
    <message>
        <source>Luminous flux</source>
        <translation>Flujo luminoso</translation>
    </message>
    <message>
        <source>Total light given out by a source, weighted for the human eye, in lumens.</source>
        <translation>Luz total emitida por una fuente, ponderada para el ojo humano, en lúmenes.</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Iluminancia</translation>
    </message>
    <message>
        <source>Luminous flux falling on a surface per area, in lux.</source>
        <translation>Flujo luminoso que incide en una superficie por unidad de área, en luxes.</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>Brightness of a surface: luminous intensity per area seen, in candelas per square metre.</source>
        <translation>Brillo de una superficie: intensidad luminosa por área aparente, en candelas por metro cuadrado.</translation>
    </message>
    <message>
        <source>Radioactivity</source>
        <translation>Radiactividad</translation>
    </message>
    <message>
        <source>Activity of a radioactive source, decays per second, in becquerels.</source>
        <translation>Actividad de una fuente radiactiva, desintegraciones por segundo, en becquerelios.</translation>
    </message>
    <message>
        <source>Absorbed dose</source>
        <translation>Dosis absorbida</translation>
    </message>
    <message>
        <source>Energy of ionising radiation absorbed per mass of matter, in grays.</source>
        <translation>Energía de radiación ionizante absorbida por unidad de masa de materia, en grays.</translation>
    </message>
    <message>
        <source>Equivalent dose</source>
        <translation>Dosis equivalente</translation>
    </message>
    <message>
        <source>Dose of ionising radiation weighted for its harm to the body, in sieverts.</source>
        <translation>Dosis de radiación ionizante ponderada según su daño al cuerpo, en sieverts.</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Charge of the ions that X or gamma rays free in a mass of air, in coulombs per kilogram.</source>
        <translation>Carga de los iones que los rayos X o gamma liberan en una masa de aire, en culombios por kilogramo.</translation>
    </message>
    <message>
        <source>Amount of substance</source>
        <translation>Cantidad de sustancia</translation>
    </message>
    <message>
        <source>Number of elementary entities (atoms, molecules, ions), counted in moles.</source>
        <translation>Número de entidades elementales (átomos, moléculas, iones), contado en moles.</translation>
    </message>
    <message>
        <source>Molar concentration</source>
        <translation>Concentración molar</translation>
    </message>
    <message>
        <source>Amount of a dissolved substance per volume of solution, in moles per cubic metre.</source>
        <translation>Cantidad de una sustancia disuelta por volumen de disolución, en moles por metro cúbico.</translation>
    </message>
    <message>
        <source>Catalytic activity</source>
        <translation>Actividad catalítica</translation>
    </message>
    <message>
        <source>Rate at which a catalyst or enzyme converts a substance, in katals.</source>
        <translation>Velocidad a la que un catalizador o una enzima transforma una sustancia, en katales.</translation>
    </message>
    <message>
        <source>Data storage</source>
        <translation>Almacenamiento de datos</translation>
    </message>
    <message>
        <source>Amount of digital information, counted in bits and bytes, with decimal and binary multiples.</source>
        <translation>Cantidad de información digital, contada en bits y bytes, con múltiplos decimales y binarios.</translation>
    </message>
    <message>
        <source>Data rate</source>
        <translation>Tasa de datos</translation>
    </message>
    <message>
        <source>Amount of information moved per time, in bits per second.</source>
        <translation>Cantidad de información transmitida por unidad de tiempo, en bits por segundo.</translation>
    </message>
    <message>
        <source>Shoe sizes (men)</source>
        <translation>Tallas de calzado (hombre)</translation>
    </message>
    <message>
        <source>Men&apos;s shoe sizes of the UK, U.S., EU, Mondopoint and Japanese systems, matched by foot length.</source>
        <translation>Tallas de calzado de hombre de los sistemas británico, estadounidense, europeo, Mondopoint y japonés, emparejadas por la longitud del pie.</translation>
    </message>
    <message>
        <source>Shoe sizes (women)</source>
        <translation>Tallas de calzado (mujer)</translation>
    </message>
    <message>
        <source>Women&apos;s shoe sizes of the UK, U.S., EU, Mondopoint and Japanese systems, matched by foot length.</source>
        <translation>Tallas de calzado de mujer de los sistemas británico, estadounidense, europeo, Mondopoint y japonés, emparejadas por la longitud del pie.</translation>
    </message>
    <message>
        <source>Shoe sizes (children)</source>
        <translation>Tallas de calzado (niños)</translation>
    </message>
    <message>
        <source>Children&apos;s shoe sizes of the UK, U.S., EU, Mondopoint and Japanese systems, matched by foot length.</source>
        <translation>Tallas de calzado infantil de los sistemas británico, estadounidense, europeo, Mondopoint y japonés, emparejadas por la longitud del pie.</translation>
    </message>
    <message>
        <source>Ring sizes</source>
        <translation>Tallas de anillo</translation>
    </message>
    <message>
        <source>Finger ring sizes of the U.S., UK, ISO, French, Japanese and diameter systems, matched by inside circumference.</source>
        <translation>Tallas de anillo de los sistemas estadounidense, británico, ISO, francés, japonés y por diámetro, emparejadas por la circunferencia interior.</translation>
    </message>
    <message>
        <source>Hat sizes</source>
        <translation>Tallas de sombrero</translation>
    </message>
    <message>
        <source>Hat sizes of the U.S., UK, metric and inch systems, matched by head circumference.</source>
        <translation>Tallas de sombrero de los sistemas estadounidense, británico, métrico y en pulgadas, emparejadas por el contorno de la cabeza.</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Tallas de ropa</translation>
    </message>
    <message>
        <source>Women&apos;s dress and men&apos;s suit, shirt and trouser sizes of several countries, matched by body measure.</source>
        <translation>Tallas de vestido de mujer y de traje, camisa y pantalón de hombre de varios países, emparejadas por la medida del cuerpo.</translation>
    </message>
    <message>
        <source>Electric field strength</source>
        <translation>Intensidad de campo eléctrico</translation>
    </message>
    <message>
        <source>Force on a unit charge, or voltage per distance, in volts per metre.</source>
        <translation>Fuerza sobre una carga unidad, o tensión por distancia, en voltios por metro.</translation>
    </message>
    <message>
        <source>Electric dipole moment</source>
        <translation>Momento dipolar eléctrico</translation>
    </message>
    <message>
        <source>Separation of positive and negative charge, charge times distance, in coulomb metres.</source>
        <translation>Separación de carga positiva y negativa, carga por distancia, en culombios metro.</translation>
    </message>
    <message>
        <source>Electrical resistivity</source>
        <translation>Resistividad eléctrica</translation>
    </message>
    <message>
        <source>Resistance of a material to current, for a unit cube of it, in ohm metres.</source>
        <translation>Resistencia de un material a la corriente, para un cubo unidad de él, en ohmios metro.</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Conductividad eléctrica</translation>
    </message>
    <message>
        <source>Ability of a material to carry current, the inverse of resistivity, in siemens per metre.</source>
        <translation>Capacidad de un material para conducir la corriente, el inverso de la resistividad, en siemens por metro.</translation>
    </message>
    <message>
        <source>Magnetomotive force</source>
        <translation>Fuerza magnetomotriz</translation>
    </message>
    <message>
        <source>Drive of a magnetic circuit, current times turns, in ampere-turns.</source>
        <translation>Impulso de un circuito magnético, corriente por número de vueltas, en amperios vuelta.</translation>
    </message>
    <message>
        <source>Current density</source>
        <translation>Densidad de corriente</translation>
    </message>
    <message>
        <source>Electric current per cross-section of a conductor, in amperes per square metre.</source>
        <translation>Corriente eléctrica por sección de un conductor, en amperios por metro cuadrado.</translation>
    </message>
    <message>
        <source>Wire gauge</source>
        <translation>Calibre de alambre</translation>
    </message>
    <message>
        <source>Equivalent dose rate</source>
        <translation>Tasa de dosis equivalente</translation>
    </message>
    <message>
        <source>Equivalent or effective dose received per time, in sieverts per second; shown by survey meters and dosimeters.</source>
        <translation>Dosis equivalente o efectiva recibida por unidad de tiempo, en sieverts por segundo; la que muestran medidores y dosímetros.</translation>
    </message>
    <message>
        <source>Absorbed dose rate</source>
        <translation>Tasa de dosis absorbida</translation>
    </message>
    <message>
        <source>Energy of ionising radiation absorbed per mass and time, in grays per second.</source>
        <translation>Energía de radiación ionizante absorbida por unidad de masa y de tiempo, en grays por segundo.</translation>
    </message>
    <message>
        <source>Exposure rate</source>
        <translation>Tasa de exposición</translation>
    </message>
    <message>
        <source>Exposure to X or gamma rays per time, in coulombs per kilogram per second.</source>
        <translation>Exposición a rayos X o gamma por unidad de tiempo, en culombios por kilogramo por segundo.</translation>
    </message>
    <message>
        <source>Molality</source>
        <translation>Molalidad</translation>
    </message>
    <message>
        <source>Amount of dissolved substance per mass of solvent, in moles per kilogram.</source>
        <translation>Cantidad de sustancia disuelta por masa de disolvente, en moles por kilogramo.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Divisas</translation>
    </message>
    <message>
        <source>Diameter of round wire and tubing, thickness of sheet and bore of shotguns, in metres, with the American, British and Birmingham wire gauges, the U.S. sheet gauges, the shotgun gauge and the French catheter scale.</source>
        <translation>Diámetro de alambre redondo y tubos, espesor de chapa y ánima de escopetas, en metros, con los calibres de alambre estadounidense, británico y de Birmingham, los calibres de chapa de EE.&#xa0;UU., el calibre de escopeta y la escala francesa de catéteres.</translation>
    </message>
    <message>
        <source>Luminous efficacy</source>
        <translation>Eficacia luminosa</translation>
    </message>
    <message>
        <source>Light given out for the power a source takes, in lumens per watt.</source>
        <translation>Luz emitida por una fuente en relación con la potencia que consume, en lúmenes por vatio.</translation>
    </message>
    <message>
        <source>Photosynthetic photon flux density</source>
        <translation>Densidad de flujo de fotones fotosintéticos</translation>
    </message>
    <message>
        <source>Photons of plant-usable light (400 nm to 700 nm) arriving on a surface, in moles of photons per square metre and second.</source>
        <translation>Fotones de la luz aprovechable por las plantas (de 400 nm a 700 nm) que llegan a una superficie, en moles de fotones por metro cuadrado y segundo.</translation>
    </message>
    <message>
        <source>Reactive power</source>
        <translation>Potencia reactiva</translation>
    </message>
    <message>
        <source>The power that swings between source and load in an alternating-current circuit without doing work, in vars.</source>
        <translation>Potencia que oscila entre la fuente y la carga de un circuito de corriente alterna sin realizar trabajo, en var.</translation>
    </message>
    <message>
        <source>Apparent power</source>
        <translation>Potencia aparente</translation>
    </message>
    <message>
        <source>The product of the root-mean-square voltage and current of an alternating-current circuit, in volt-amperes.</source>
        <translation>Producto de los valores eficaces de la tensión y la corriente de un circuito de corriente alterna, en voltamperios.</translation>
    </message>
    <message>
        <source>Entropy and heat capacity</source>
        <translation>Entropía y capacidad calorífica</translation>
    </message>
    <message>
        <source>Entropy, and the heat that warms a whole body by one degree, in joules per kelvin.</source>
        <translation>Entropía, y el calor que calienta un grado un cuerpo entero, en julios por kelvin.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Energy multiplied by time, or momentum by distance: the quantity of the Planck constant, in joule seconds.</source>
        <translation>Energía por tiempo, o cantidad de movimiento por distancia: la magnitud de la constante de Planck, en julios segundo.</translation>
    </message>
    <message>
        <source>Thermal resistance</source>
        <translation>Resistencia térmica absoluta</translation>
    </message>
    <message>
        <source>Temperature difference across a body for each watt of heat flowing through it, in kelvins per watt; heat sinks and building elements are rated by it.</source>
        <translation>Diferencia de temperatura entre los dos lados de un cuerpo por cada vatio de calor que lo atraviesa, en kelvin por vatio; con ella se clasifican los disipadores y los elementos constructivos.</translation>
    </message>
    <message>
        <source>Permittivity</source>
        <translation>Permitividad</translation>
    </message>
    <message>
        <source>How strongly a material holds electric field energy, in farads per metre.</source>
        <translation>Capacidad de un material para almacenar la energía de un campo eléctrico, en faradios por metro.</translation>
    </message>
    <message>
        <source>Magnetic permeability</source>
        <translation>Permeabilidad magnética</translation>
    </message>
    <message>
        <source>How strongly a material carries magnetic flux, in henries per metre.</source>
        <translation>Capacidad de un material para conducir el flujo magnético, en henrios por metro.</translation>
    </message>
    <message>
        <source>Magnetic dipole moment</source>
        <translation>Momento dipolar magnético</translation>
    </message>
    <message>
        <source>The strength of a magnet, current loop or particle as a magnetic dipole, in ampere square metres (joules per tesla).</source>
        <translation>Intensidad de un imán, una espira de corriente o una partícula como dipolo magnético, en amperios metro cuadrado (julios por tesla).</translation>
    </message>
    <message>
        <source>Gas flow at standard conditions</source>
        <translation>Caudal de gas en condiciones normales</translation>
    </message>
    <message>
        <source>Flow of gas counted as the volume it would fill at stated reference conditions, which is an amount of substance per time; in moles per second, treating the gas as ideal.</source>
        <translation>Caudal de gas contado como el volumen que ocuparía en unas condiciones de referencia dadas, es decir, una cantidad de sustancia por unidad de tiempo; en moles por segundo, tratando el gas como ideal.</translation>
    </message>
    <message>
        <source>Rock permeability</source>
        <translation>Permeabilidad de rocas</translation>
    </message>
    <message>
        <source>How easily a fluid flows through rock or another porous medium, an area; in square metres, with the darcy of petroleum engineering.</source>
        <translation>Facilidad con que un fluido atraviesa una roca u otro medio poroso, dimensionalmente una superficie; en metros cuadrados, con el darcy de la ingeniería petrolera.</translation>
    </message>
    <message>
        <source>Bra sizes</source>
        <translation>Tallas de sujetador</translation>
    </message>
    <message>
        <source>Bra band and cup sizes of the UK, the United States, continental Europe (EN 13402) and France, matched by underbust girth and by the bust girth less the underbust girth.</source>
        <translation>Tallas de contorno y de copa de sujetador del Reino Unido, Estados Unidos, Europa continental (EN 13402) y Francia, emparejadas por el contorno bajo el pecho y por el contorno de pecho menos el contorno bajo el pecho.</translation>
    </message>
    <message>
        <source>Euro legacy currencies</source>
        <translation>Monedas sustituidas por el euro</translation>
    </message>
    <message>
        <source>The national currencies the euro replaced, at their conversion rates fixed by law, in euros.</source>
        <translation>Las monedas nacionales que sustituyó el euro, a sus tipos de conversión fijados por ley, en euros.</translation>
    </message>
    <message>
        <source>Water hardness</source>
        <translation>Dureza del agua</translation>
    </message>
    <message>
        <source>Calcium and magnesium dissolved in water, counted as calcium carbonate, in milligrams of CaCO3 per litre.</source>
        <translation>Calcio y magnesio disueltos en el agua, expresados como carbonato de calcio, en miligramos de CaCO3 por litro.</translation>
    </message>
    <message>
        <source>Sieve sizes</source>
        <translation>Tamaños de tamiz</translation>
    </message>
    <message>
        <source>Test sieve numbers of ASTM E11 and the nominal openings they stand for.</source>
        <translation>Números de tamiz de ensayo de ASTM E11 y las aberturas nominales que designan.</translation>
    </message>
    <message>
        <source>All-purpose flour</source>
        <translation>Harina común</translation>
    </message>
    <message>
        <source>All-purpose wheat flour measured by volume or by weight, at 125 g to the U.S. cup: USDA FoodData Central&apos;s weight, which the spooned-and-levelled cup of baking charts (120 g) comes within 5 % of. Base unit the gram.</source>
        <translation>Harina de trigo común medida por volumen o por peso, a 125 g por taza estadounidense: el peso de USDA FoodData Central, del que la taza llenada con cuchara y enrasada de las tablas de repostería (120 g) difiere menos de un 5 %. Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Bread flour</source>
        <translation>Harina de fuerza</translation>
    </message>
    <message>
        <source>Bread (strong) wheat flour measured by volume or by weight, at 120 g to the U.S. cup: flour spooned into the measure and levelled, as baking charts give it (USDA FoodData Central&apos;s 137 g is for a cup filled more firmly). Base unit the gram.</source>
        <translation>Harina de trigo de fuerza (panificable) medida por volumen o por peso, a 120 g por taza estadounidense: harina echada con cuchara en la medida y enrasada, como la dan las tablas de repostería (los 137 g de USDA FoodData Central son de una taza más apretada). Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Whole-wheat flour</source>
        <translation>Harina integral</translation>
    </message>
    <message>
        <source>Whole-wheat (wholemeal) flour measured by volume or by weight, at 113 g to the U.S. cup: flour spooned into the measure and levelled, as baking charts give it (USDA FoodData Central gives 120 g). Base unit the gram.</source>
        <translation>Harina integral de trigo medida por volumen o por peso, a 113 g por taza estadounidense: harina echada con cuchara en la medida y enrasada, como la dan las tablas de repostería (USDA FoodData Central da 120 g). Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Granulated sugar</source>
        <translation>Azúcar granulado</translation>
    </message>
    <message>
        <source>White granulated sugar measured by volume or by weight, at 200 g to the U.S. cup: USDA FoodData Central&apos;s weight, which the spooned-and-levelled cup of baking charts (198 g) comes within 5 % of. Base unit the gram.</source>
        <translation>Azúcar blanco granulado medido por volumen o por peso, a 200 g por taza estadounidense: el peso de USDA FoodData Central, del que la taza llenada con cuchara y enrasada de las tablas de repostería (198 g) difiere menos de un 5 %. Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Brown sugar</source>
        <translation>Azúcar moreno</translation>
    </message>
    <message>
        <source>Light or dark brown sugar measured by volume or by weight, at 220 g to the U.S. cup: USDA FoodData Central&apos;s weight for sugar pressed down firmly, as recipes ask for brown sugar, and levelled; baking charts&apos; packed cup (213 g) comes within 5 % of it. Base unit the gram.</source>
        <translation>Azúcar moreno claro u oscuro medido por volumen o por peso, a 220 g por taza estadounidense: el peso de USDA FoodData Central para azúcar bien apretado, como piden las recetas con azúcar moreno, y enrasado; la taza apretada de las tablas de repostería (213 g) difiere menos de un 5 %. Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Powdered sugar</source>
        <translation>Azúcar glas</translation>
    </message>
    <message>
        <source>Powdered (confectioners&apos;, icing) sugar measured by volume or by weight, at 113 g to the U.S. cup: unsifted sugar spooned into the measure and levelled, as baking charts give it (USDA FoodData Central gives 120 g). Base unit the gram.</source>
        <translation>Azúcar glas (glacé o impalpable) medido por volumen o por peso, a 113 g por taza estadounidense: azúcar sin tamizar echado con cuchara en la medida y enrasado, como lo dan las tablas de repostería (USDA FoodData Central da 120 g). Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Butter</source>
        <translation>Mantequilla</translation>
    </message>
    <message>
        <source>Butter measured by volume or by weight, at 227 g to the U.S. cup (a U.S. stick, half a cup, is about 113 g): an average for butter pressed into the measure and levelled. Base unit the gram.</source>
        <translation>Mantequilla medida por volumen o por peso, a 227 g por taza estadounidense (una barra estadounidense, media taza, pesa unos 113 g): un promedio para mantequilla apretada en la medida y enrasada. Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Arroz</translation>
    </message>
    <message>
        <source>Uncooked long-grain white rice measured by volume or by weight, at 185 g to the U.S. cup: USDA FoodData Central&apos;s weight, for rice poured into the measure and levelled. Base unit the gram.</source>
        <translation>Arroz blanco de grano largo crudo medido por volumen o por peso, a 185 g por taza estadounidense: el peso de USDA FoodData Central para arroz vertido en la medida y enrasado. Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Rolled oats</source>
        <translation>Copos de avena</translation>
    </message>
    <message>
        <source>Dry rolled oats (old-fashioned or quick) measured by volume or by weight, at 89 g to the U.S. cup: oats spooned into the measure and levelled, as baking charts give them (USDA FoodData Central gives 81 g). Base unit the gram.</source>
        <translation>Copos de avena secos (enteros o de cocción rápida) medidos por volumen o por peso, a 89 g por taza estadounidense: copos echados con cuchara en la medida y enrasados, como los dan las tablas de repostería (USDA FoodData Central da 81 g). Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Honey</source>
        <translation>Miel</translation>
    </message>
    <message>
        <source>Honey measured by volume or by weight, at 339 g to the U.S. cup: an average for honey spooned or poured into the measure and levelled at the brim. Base unit the gram.</source>
        <translation>Miel medida por volumen o por peso, a 339 g por taza estadounidense: un promedio para miel echada con cuchara o vertida en la medida y enrasada al borde. Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Milk</source>
        <translation>Leche</translation>
    </message>
    <message>
        <source>Whole cow&apos;s milk measured by volume or by weight, at 244 g to the U.S. cup: an average for milk poured into the measure level with its mark. Base unit the gram.</source>
        <translation>Leche entera de vaca medida por volumen o por peso, a 244 g por taza estadounidense: un promedio para leche vertida en la medida hasta su marca. Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Water measured by volume or by weight, at 0.998 2 g to the millilitre (pure water at 20 °C, about 236.2 g to the U.S. cup): the measure filled level with its mark. Base unit the gram.</source>
        <translation>Agua medida por volumen o por peso, a 0,998 2 g por mililitro (agua pura a 20 °C, unos 236,2 g por taza estadounidense): la medida llena hasta su marca. Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Table salt</source>
        <translation>Sal de mesa</translation>
    </message>
    <message>
        <source>Fine table salt measured by volume or by weight, at 18 g to the U.S. tablespoon (6 g to the teaspoon): salt spooned into the measure and levelled, where USDA FoodData Central and baking charts agree. Base unit the gram.</source>
        <translation>Sal de mesa fina medida por volumen o por peso, a 18 g por cucharada estadounidense (6 g por cucharadita): sal echada con cuchara en la medida y enrasada, valor en el que coinciden USDA FoodData Central y las tablas de repostería. Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Cocoa powder</source>
        <translation>Cacao en polvo</translation>
    </message>
    <message>
        <source>Unsweetened cocoa powder measured by volume or by weight, at 86 g to the U.S. cup: USDA FoodData Central&apos;s weight, which the spooned-and-levelled cup of baking charts (84 g) comes within 5 % of. Base unit the gram.</source>
        <translation>Cacao en polvo sin azúcar medido por volumen o por peso, a 86 g por taza estadounidense: el peso de USDA FoodData Central, del que la taza llenada con cuchara y enrasada de las tablas de repostería (84 g) difiere menos de un 5 %. Unidad base: el gramo.</translation>
    </message>
    <message>
        <source>Vegetable oil</source>
        <translation>Aceite vegetal</translation>
    </message>
    <message>
        <source>Liquid vegetable oil (canola, sunflower, soybean and the like) measured by volume or by weight, at 218 g to the U.S. cup: the measure filled level with its mark. Base unit the gram.</source>
        <translation>Aceite vegetal líquido (de colza, girasol, soja y similares) medido por volumen o por peso, a 218 g por taza estadounidense: la medida llena hasta su marca. Unidad base: el gramo.</translation>
    </message>
</context>
<context>
    <name>kestu::AboutDialog</name>
    <message>
        <source>About KestuConvert</source>
        <translation>Acerca de KestuConvert</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Compilación:</translation>
    </message>
    <message>
        <source>Converter between units of measure</source>
        <translation>Conversor de unidades de medida</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the KestuConvert developers</source>
        <translation>Copyright (C) 2026 los desarrolladores de KestuConvert</translation>
    </message>
</context>
<context>
    <name>kestu::AdvancedDialog</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>&amp;Base Unit</source>
        <translation>Unidad &amp;base</translation>
    </message>
    <message>
        <source>&amp;Numeric</source>
        <translation>&amp;Numérico</translation>
    </message>
    <message>
        <source>Infrequently Used &amp;Prefix</source>
        <translation>&amp;Prefijo poco usado</translation>
    </message>
    <message>
        <source>Use &amp;Expressions</source>
        <translation>Usar &amp;expresiones</translation>
    </message>
    <message>
        <source>Expressions:</source>
        <translation>Expresiones:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Destino:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Origen:</translation>
    </message>
</context>
<context>
    <name>kestu::CategoriesEditor</name>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>&amp;Systems Related</source>
        <translation>&amp;Sistemas relacionados</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Change &amp;Icon...</source>
        <translation>Cambiar &amp;icono...</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoría:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
</context>
<context>
    <name>kestu::CategoryPageWidget</name>
    <message>
        <source>System/Group:</source>
        <translation>Sistema/grupo:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Resultados:</translation>
    </message>
    <message>
        <source>Swap the From and To units (%1)</source>
        <translation>Intercambiar las unidades de origen y destino (%1)</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;iar</translation>
    </message>
    <message>
        <source>Copy the first answer (%1)</source>
        <translation>Copiar el primer resultado (%1)</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>Copiar &amp;todo</translation>
    </message>
    <message>
        <source>Cook&apos;s</source>
        <translation>De cocina</translation>
    </message>
    <message>
        <source>Fractions in the answer: the nearest 1/N, or the cook&apos;s eighths and thirds</source>
        <translation>Fracciones en el resultado: el 1/N más cercano, o los octavos y tercios de cocina</translation>
    </message>
</context>
<context>
    <name>kestu::CategoryPicker</name>
    <message>
        <source>Go to a category: open the list or type the first letters of its name</source>
        <translation>Ir a una categoría: abra la lista o escriba las primeras letras de su nombre</translation>
    </message>
    <message>
        <source>Cooking by weight</source>
        <translation>Cocina por peso</translation>
    </message>
</context>
<context>
    <name>kestu::DialogLayout</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kestu::FactorDialog</name>
    <message>
        <source>Conversion Factor</source>
        <translation>Factor de conversión</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>kestu::FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unidad:</translation>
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
        <translation>Ayuda de KestuConvert</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>KestuConvert Help - %1</source>
        <translation>Ayuda de KestuConvert – %1</translation>
    </message>
</context>
<context>
    <name>kestu::HistoryWindow</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Filter: any part of a conversion</source>
        <translation>Filtro: cualquier parte de una conversión</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>&amp;Go to Conversion</source>
        <translation>&amp;Ir a la conversión</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Vaciar...</translation>
    </message>
    <message>
        <source>%1 %2 = %3</source>
        <translation>%1 %2 = %3</translation>
    </message>
    <message>
        <source>Clear the whole history of conversions?</source>
        <translation>¿Vaciar todo el historial de conversiones?</translation>
    </message>
</context>
<context>
    <name>kestu::IconDialog</name>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>&amp;Filename:</source>
        <translation>Nombre de &amp;archivo:</translation>
    </message>
    <message>
        <source>&amp;Current Icon:</source>
        <translation>Icono a&amp;ctual:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.exe *.dll *.png *.svg);;Programs (*.exe);;Libraries (*.dll);;Icons (*.ico);;Pictures (*.png *.svg);;All Files (*)</source>
        <translation>Archivos de iconos (*.ico *.exe *.dll *.png *.svg);;Programas (*.exe);;Bibliotecas (*.dll);;Iconos (*.ico);;Imágenes (*.png *.svg);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>kestu::NameDialog</name>
    <message>
        <source>Unit Name</source>
        <translation>Nombre de la unidad</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nombre de la categoría</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
</context>
<context>
    <name>kestu::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Significant &amp;Digits:</source>
        <translation>&amp;Dígitos significativos:</translation>
    </message>
    <message>
        <source>&amp;Thousands Separators</source>
        <translation>Separadores de &amp;miles</translation>
    </message>
    <message>
        <source>Thousandths &amp;Separators</source>
        <translation>Separadores de mi&amp;lésimas</translation>
    </message>
    <message>
        <source>Show &amp;Abbreviations</source>
        <translation>Mostrar &amp;abreviaturas</translation>
    </message>
    <message>
        <source>Show Infrequently Used &amp;Prefixes</source>
        <translation>Mostrar &amp;prefijos poco usados</translation>
    </message>
    <message>
        <source>Allow &amp;Editing</source>
        <translation>Permitir &amp;edición</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Used from the next start.</source>
        <translation>Se aplica en el próximo inicio.</translation>
    </message>
    <message>
        <source>Show Alternative &amp;Formats</source>
        <translation>Mostrar &amp;formatos alternativos</translation>
    </message>
    <message>
        <source>Con&amp;vert as You Type</source>
        <translation>Convertir al es&amp;cribir</translation>
    </message>
    <message>
        <source>&amp;Copy Answers as Shown</source>
        <translation>Copiar los resultados &amp;tal como se muestran</translation>
    </message>
    <message>
        <source>&amp;Update currency rates at start-up when older than</source>
        <translation>Act&amp;ualizar los tipos de cambio al iniciar si tienen más de</translation>
    </message>
    <message>
        <source>Currency amounts with the significant di&amp;gits</source>
        <translation>Importes en divisas con los dígitos si&amp;gnificativos</translation>
    </message>
    <message>
        <source>Cook&apos;s fractions (eighths and thirds)</source>
        <translation>Fracciones de cocina (octavos y tercios)</translation>
    </message>
    <message>
        <source>Fractions in a&amp;nswers:</source>
        <translation>Fracciones en los &amp;resultados:</translation>
    </message>
    <message>
        <source>U.S.</source>
        <translation>de EE. UU.</translation>
    </message>
    <message>
        <source>British</source>
        <translation>británicas</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>métricas</translation>
    </message>
    <message>
        <source>as the system says</source>
        <translation>según el sistema</translation>
    </message>
    <message>
        <source>Units &amp;with national forms:</source>
        <translation>Unidades &amp;según el país:</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>the number of days after which the rates are updated</comment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Keep a history of conversions</source>
        <translation>Conservar el &amp;historial de conversiones</translation>
    </message>
</context>
<context>
    <name>kestu::PairsMenu</name>
    <message>
        <source>Un&amp;pin Current Pair</source>
        <translation>&amp;Desfijar el par actual</translation>
    </message>
    <message>
        <source>&amp;Pin Current Pair</source>
        <translation>&amp;Fijar el par actual</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Recent Conversions</source>
        <translation>Conversiones recientes</translation>
    </message>
</context>
<context>
    <name>kestu::ProgramGroupInstaller</name>
    <message>
        <source>KestuConvert Help</source>
        <translation>Ayuda de KestuConvert</translation>
    </message>
    <message>
        <source>KestuConvert Information</source>
        <translation>Información de KestuConvert</translation>
    </message>
</context>
<context>
    <name>kestu::ProgramHelp</name>
    <message>
        <source>Failed to launch help.</source>
        <translation>No se pudo abrir la ayuda.</translation>
    </message>
</context>
<context>
    <name>kestu::RatesUpdater</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kestu::ReadMeDialog</name>
    <message>
        <source>KestuConvert Read Me Information</source>
        <translation>KestuConvert – Léame</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>kestu::SearchField</name>
    <message>
        <source>Search units and categories, or ask &quot;60 mph to km/h&quot; (%1)</source>
        <translation>Buscar unidades y categorías, o preguntar «60 mph to km/h» (%1)</translation>
    </message>
    <message>
        <source>Nothing matches &quot;%1&quot;.</source>
        <translation>No hay resultados para «%1».</translation>
    </message>
    <message>
        <source>%1 (category)</source>
        <translation>%1 (categoría)</translation>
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
        <translation>¿Quiso decir: %1?</translation>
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
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Make &quot;convert.txt&quot;</source>
        <translation>Crear «convert.txt»</translation>
    </message>
    <message>
        <source>KestuConvert Available Conversions</source>
        <translation>KestuConvert: conversiones disponibles</translation>
    </message>
</context>
<context>
    <name>kestu::TableDialog</name>
    <message>
        <source>Size Chart</source>
        <translation>Tabla de tallas</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Inicio:</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Fin:</translation>
    </message>
    <message>
        <source>Ste&amp;p:</source>
        <translation>&amp;Paso:</translation>
    </message>
    <message>
        <source>or C&amp;ount:</source>
        <translation>o &amp;número:</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>filas</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Save as CS&amp;V...</source>
        <translation>Guardar como CS&amp;V...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Imp&amp;rimir...</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Type a number in each field.</source>
        <translation>Escriba un número en cada campo.</translation>
    </message>
    <message>
        <source>Give a step or a count other than zero.</source>
        <translation>Indique un paso o un número distinto de cero.</translation>
    </message>
    <message>
        <source>The step leads away from the end.</source>
        <translation>El paso se aleja del fin.</translation>
    </message>
    <message>
        <source>A table holds at most %1 rows.</source>
        <translation>Una tabla tiene como máximo %1 filas.</translation>
    </message>
    <message>
        <source>Named values have a size chart instead.</source>
        <translation>Los valores con nombre tienen en su lugar una tabla de tallas.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Imprimir tabla</translation>
    </message>
</context>
<context>
    <name>kestu::UnitsEditor</name>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Sob&amp;rescribir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&amp;Advanced...</source>
        <translation>Avan&amp;zado...</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unidad:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <source>&amp;Systems:</source>
        <translation>&amp;Sistemas:</translation>
    </message>
    <message>
        <source>&amp;Abbreviations:</source>
        <translation>&amp;Abreviaturas:</translation>
    </message>
    <message>
        <source>Su&amp;bunits:</source>
        <translation>Su&amp;bunidades:</translation>
    </message>
    <message>
        <source>Su&amp;perunits:</source>
        <translation>Su&amp;perunidades:</translation>
    </message>
    <message>
        <source>&amp;Factor:</source>
        <translation>&amp;Factor:</translation>
    </message>
</context>
<context>
    <name>kestu::frame_c</name>
    <message>
        <source>&amp;Convert!</source>
        <translation>¡&amp;Convertir!</translation>
    </message>
    <message>
        <source>Con&amp;version Factor...</source>
        <translation>&amp;Factor de conversión...</translation>
    </message>
    <message>
        <source>&amp;Show All...</source>
        <translation>&amp;Mostrar todo...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Categories...</source>
        <translation>&amp;Categorías...</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>&amp;Unidades...</translation>
    </message>
    <message>
        <source>&amp;Calculator...</source>
        <translation>C&amp;alculadora...</translation>
    </message>
    <message>
        <source>&amp;Prefixes...</source>
        <translation>&amp;Prefijos...</translation>
    </message>
    <message>
        <source>Ph&amp;ysical Constants...</source>
        <translation>Constantes &amp;físicas...</translation>
    </message>
    <message>
        <source>&amp;SI...</source>
        <translation>&amp;SI...</translation>
    </message>
    <message>
        <source>&amp;Metric...</source>
        <translation>Sistema &amp;métrico...</translation>
    </message>
    <message>
        <source>&amp;Imperial...</source>
        <translation>Sistema &amp;imperial...</translation>
    </message>
    <message>
        <source>&amp;U.S. Customary...</source>
        <translation>Sistema &amp;usual de EE.&#xa0;UU...</translation>
    </message>
    <message>
        <source>A&amp;voirdupois...</source>
        <translation>A&amp;voirdupois...</translation>
    </message>
    <message>
        <source>&amp;Apothecaries&apos;...</source>
        <translation>Peso de &amp;boticario...</translation>
    </message>
    <message>
        <source>&amp;Troy...</source>
        <translation>Peso &amp;troy...</translation>
    </message>
    <message>
        <source>&amp;Other Systems...</source>
        <translation>&amp;Otros sistemas...</translation>
    </message>
    <message>
        <source>Install &amp;Group &amp;&amp; Icons</source>
        <translation>Instalar &amp;grupo e iconos</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Uso de la ayuda</translation>
    </message>
    <message>
        <source>&amp;About KestuConvert...</source>
        <translation>&amp;Acerca de KestuConvert...</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Referencia</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>C&amp;onfiguración</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>Cate&amp;goría:</translation>
    </message>
    <message>
        <source>Update &amp;Currency Rates...</source>
        <translation>Actualizar &amp;tipos de cambio...</translation>
    </message>
    <message>
        <source>Rece&amp;nt</source>
        <translation>Recie&amp;ntes</translation>
    </message>
    <message>
        <source>&amp;Table...</source>
        <translation>&amp;Tabla...</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>Waiting for another program to finish saving %1...</source>
        <translation>Esperando a que otro programa termine de guardar %1...</translation>
    </message>
</context>
<context>
    <name>strings</name>
    <message>
        <source>The input value is invalid.</source>
        <translation>El valor introducido no es válido.</translation>
    </message>
    <message>
        <source>The input value is too large or too small.</source>
        <translation>El valor introducido es demasiado grande o demasiado pequeño.</translation>
    </message>
    <message>
        <source>A fraction cannot have 0 as its denominator.</source>
        <translation>Una fracción no puede tener 0 como denominador.</translation>
    </message>
    <message>
        <source>This is an infrequently used prefix, and the
&apos;Show Infrequently Used Prefixes&apos; check box is not
set. Cannot jump to unit!</source>
        <translation>Este prefijo se usa poco y la casilla
«Mostrar prefijos poco usados» no está
marcada. ¡No se puede saltar a la unidad!</translation>
    </message>
    <message>
        <source>KestuConvert has created the file &apos;convert.txt&apos; in the current directory.</source>
        <translation>KestuConvert ha creado el archivo «convert.txt» en la carpeta actual.</translation>
    </message>
    <message>
        <source>KestuConvert could not create &apos;convert.txt&apos;.
Check to make sure there is enough disk space available and that
the file is not write protected.</source>
        <translation>KestuConvert no pudo crear «convert.txt».
Compruebe que hay suficiente espacio en disco y que
el archivo no está protegido contra escritura.</translation>
    </message>
    <message>
        <source>No conversion available.</source>
        <translation>No hay conversión posible.</translation>
    </message>
    <message>
        <source>There must be one, and only one base unit!</source>
        <translation>¡Debe haber una unidad base, y solo una!</translation>
    </message>
    <message>
        <source>At least one system must be supplied.</source>
        <translation>Debe indicarse al menos un sistema.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this unit?</source>
        <translation>¿Seguro que desea eliminar esta unidad?</translation>
    </message>
    <message>
        <source>Unit name must be filled out.</source>
        <translation>Hay que rellenar el nombre de la unidad.</translation>
    </message>
    <message>
        <source>Both expressions must be filled out.</source>
        <translation>Hay que rellenar las dos expresiones.</translation>
    </message>
    <message>
        <source>Are you sure you wish to update the data?</source>
        <translation>¿Seguro que desea actualizar los datos?</translation>
    </message>
    <message>
        <source>Cannot delete every category.</source>
        <translation>No se pueden eliminar todas las categorías.</translation>
    </message>
    <message>
        <source>A category description must be supplied.</source>
        <translation>Debe indicarse una descripción de la categoría.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this category?</source>
        <translation>¿Seguro que desea eliminar esta categoría?</translation>
    </message>
    <message>
        <source>A category name must be supplied.</source>
        <translation>Debe indicarse un nombre de categoría.</translation>
    </message>
    <message>
        <source>There are no icons in this file.</source>
        <translation>Este archivo no contiene iconos.</translation>
    </message>
    <message>
        <source>Factor recursively defined!</source>
        <translation>¡Factor definido de forma recursiva!</translation>
    </message>
    <message>
        <source>Loading unit %s.
%i total units.</source>
        <translation>Cargando la unidad %s.
%i unidades en total.</translation>
    </message>
    <message>
        <source>Please wait, while KestuConvert loads units.</source>
        <translation>Espere mientras KestuConvert carga las unidades.</translation>
    </message>
    <message>
        <source>Loading Units...</source>
        <translation>Cargando unidades...</translation>
    </message>
    <message>
        <source>Could not open file &apos;%1&apos; for reading.  Try reinstalling this file.</source>
        <translation>No se pudo abrir el archivo «%1» para leerlo. Pruebe a reinstalar este archivo.</translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;.  Try reinstalling this file.</source>
        <translation>No se pudo leer el archivo «%1». Pruebe a reinstalar este archivo.</translation>
    </message>
    <message>
        <source>Could not open file &apos;%1&apos; for writing.  Make sure this file is not 
write protected.  If the problem persists, try reinstalling this file.</source>
        <translation>No se pudo abrir el archivo «%1» para escribir en él. Compruebe que no está
protegido contra escritura. Si el problema continúa, pruebe a reinstalar este archivo.</translation>
    </message>
    <message>
        <source>Could not write to file &apos;%1&apos;.   Check for available file space or try reinstalling this file.</source>
        <translation>No se pudo escribir en el archivo «%1». Compruebe el espacio libre o pruebe a reinstalar este archivo.</translation>
    </message>
    <message>
        <source>Unable to create a new group or some of the icons.</source>
        <translation>No se pudo crear el grupo nuevo o alguno de los iconos.</translation>
    </message>
    <message>
        <source>Successfully created a new group and icons.</source>
        <translation>Se han creado el grupo nuevo y los iconos.</translation>
    </message>
    <message>
        <source>Internal application error.</source>
        <translation>Error interno del programa.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Introduzca como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>KestuConvert</source>
        <translation>KestuConvert</translation>
    </message>
    <message>
        <source>Show all conversions
Show All</source>
        <translation>Mostrar todas las conversiones
Mostrar todo</translation>
    </message>
    <message>
        <source>Change options
Options</source>
        <translation>Cambiar las opciones
Opciones</translation>
    </message>
    <message>
        <source>Convert the current input value
Convert!</source>
        <translation>Convertir el valor introducido
¡Convertir!</translation>
    </message>
    <message>
        <source>Find the specified conversion
Find</source>
        <translation>Buscar la conversión indicada
Buscar</translation>
    </message>
    <message>
        <source>Show conversion factor between units
Factor</source>
        <translation>Mostrar el factor de conversión entre las unidades
Factor</translation>
    </message>
    <message>
        <source>Add, delete and edit categories
Categories</source>
        <translation>Añadir, eliminar y editar categorías
Categorías</translation>
    </message>
    <message>
        <source>Add, delete and edit units
Units</source>
        <translation>Añadir, eliminar y editar unidades
Unidades</translation>
    </message>
    <message>
        <source>Show physical constants
Constants</source>
        <translation>Mostrar las constantes físicas
Constantes</translation>
    </message>
    <message>
        <source>Show SI and metric prefixes
Prefixes</source>
        <translation>Mostrar los prefijos SI y métricos
Prefijos</translation>
    </message>
    <message>
        <source>Information about the SI system
SI</source>
        <translation>Información sobre el SI
SI</translation>
    </message>
    <message>
        <source>Information about the metric system
Metric</source>
        <translation>Información sobre el sistema métrico
Métrico</translation>
    </message>
    <message>
        <source>Information about the avoirdupois system
Avoirdupois</source>
        <translation>Información sobre el sistema avoirdupois
Avoirdupois</translation>
    </message>
    <message>
        <source>Information about the apothecaries&apos; system
Apothecaries&apos;</source>
        <translation>Información sobre el peso de boticario
Boticario</translation>
    </message>
    <message>
        <source>Information about the troy system
Troy</source>
        <translation>Información sobre el peso troy
Troy</translation>
    </message>
    <message>
        <source>Information about the imperial system
Imperial</source>
        <translation>Información sobre el sistema imperial
Imperial</translation>
    </message>
    <message>
        <source>Information about the U.S. customary system
U.S. Customary</source>
        <translation>Información sobre el sistema usual de EE.&#xa0;UU.
Usual de EE.&#xa0;UU.</translation>
    </message>
    <message>
        <source>Information on other systems
Other Systems</source>
        <translation>Información sobre otros sistemas
Otros sistemas</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostrar información del programa, número de versión y derechos de autor
Acerca de</translation>
    </message>
    <message>
        <source>Quit KestuConvert
Exit</source>
        <translation>Salir de KestuConvert
Salir</translation>
    </message>
    <message>
        <source>List Help topics
Help Index</source>
        <translation>Listar los temas de ayuda
Índice de la ayuda</translation>
    </message>
    <message>
        <source>Display instructions about how to use help
Help</source>
        <translation>Mostrar cómo usar la ayuda
Ayuda</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Mostrar la ayuda de los botones, menús y ventanas en que se haga clic
Ayuda</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Mostrar la ayuda de la tarea o la orden actual
Ayuda</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Para obtener ayuda, pulse F1</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAYÚS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESPL</translation>
    </message>
    <message>
        <source>Would you like to install a menu folder 
and icons for starting KestuConvert?</source>
        <translation>¿Desea instalar una carpeta de menú e iconos
para iniciar KestuConvert?</translation>
    </message>
    <message>
        <source>Would you like to view the latest information on KestuConvert?</source>
        <translation>¿Desea ver la información más reciente sobre KestuConvert?</translation>
    </message>
    <message>
        <source>No calculator was found. Install one of these programs: %1.</source>
        <translation>No se encontró ninguna calculadora. Instale uno de estos programas: %1.</translation>
    </message>
    <message>
        <source>Install a menu folder and icons
Install Group</source>
        <translation>Instalar una carpeta de menú e iconos
Instalar grupo</translation>
    </message>
    <message>
        <source>Start the calculator
Calculator</source>
        <translation>Iniciar la calculadora
Calculadora</translation>
    </message>
    <message>
        <source>Download the latest currency exchange rates
Update Currency Rates</source>
        <translation>Descargar los tipos de cambio más recientes
Actualizar tipos de cambio</translation>
    </message>
    <message>
        <source>No currency rates yet: download the European Central Bank&apos;s reference rates to get the Currency category
Update Currency Rates</source>
        <translation>Aún no hay tipos de cambio: descargue los tipos de referencia del Banco Central Europeo para obtener la categoría «Divisas»
Actualizar tipos de cambio</translation>
    </message>
    <message>
        <source>Downloading currency rates from %1...</source>
        <translation>Descargando tipos de cambio de %1...</translation>
    </message>
    <message numerus="yes">
        <source>%n currency rates of %1 were read from %2.</source>
        <translation>
            <numerusform>Se leyó %n tipo de cambio del %1 desde %2.</numerusform>
            <numerusform>Se leyeron %n tipos de cambio del %1 desde %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>European Central Bank reference rates of %1</source>
        <translation>Tipos de referencia del Banco Central Europeo del %1</translation>
    </message>
    <message>
        <source>Rates of %1 from %2</source>
        <translation>Tipos del %1 procedentes de %2</translation>
    </message>
    <message numerus="yes">
        <source>rates of %1, %n days old</source>
        <translation>
            <numerusform>tipos del %1, con %n día de antigüedad</numerusform>
            <numerusform>tipos del %1, con %n días de antigüedad</numerusform>
        </translation>
    </message>
    <message>
        <source>The currency rates could not be updated: %1</source>
        <translation>No se pudieron actualizar los tipos de cambio: %1</translation>
    </message>
    <message>
        <source>A user category named &quot;Currency&quot; is kept; the currency rates are not shown in it.</source>
        <translation>Se conserva una categoría propia llamada «Currency»; los tipos de cambio no se muestran en ella.</translation>
    </message>
    <message>
        <source>Updating the currency rates</source>
        <translation>Actualizando los tipos de cambio</translation>
    </message>
    <message>
        <source>The base of the rates: every rate is an amount per euro.</source>
        <translation>La base de los tipos: cada tipo es un importe por euro.</translation>
    </message>
    <message>
        <source>1 EUR = %1 %2 on %3.</source>
        <translation>1 EUR = %1 %2 el %3.</translation>
    </message>
    <message>
        <source>Another program is saving the file &apos;%1&apos; and has not finished within 10 seconds.
Retry to wait for it again, or Cancel to go back without saving.</source>
        <translation>Otro programa está guardando el archivo «%1» y no ha terminado en 10 segundos.
Pulse Reintentar para volver a esperar, o Cancelar para volver sin guardar.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; was changed by another program after KestuConvert read it.

Yes: add the other program&apos;s changes to yours, then save.
No: save yours and keep the other program&apos;s version as &apos;%2&apos;.
Cancel: do not save now.</source>
        <translation>El archivo «%1» fue modificado por otro programa después de que KestuConvert lo leyera.

Sí: añadir los cambios del otro programa a los suyos y guardar.
No: guardar su versión y conservar la del otro programa como «%2».
Cancelar: no guardar ahora.</translation>
    </message>
    <message>
        <source>Could not write to file &apos;%1&apos;: the disk is full.</source>
        <translation>No se pudo escribir en el archivo «%1»: el disco está lleno.</translation>
    </message>
    <message>
        <source>Could not write to file &apos;%1&apos;: permission was refused.</source>
        <translation>No se pudo escribir en el archivo «%1»: se denegó el permiso.</translation>
    </message>
    <message>
        <source>The other program&apos;s version is kept in &apos;%1&apos;.</source>
        <translation>La versión del otro programa se conserva en «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed by another program while the database was built, so it was not replaced.</source>
        <translation>«%1» fue modificado por otro programa mientras se generaba la base de datos, así que no se sustituyó.</translation>
    </message>
    <message>
        <source>Nothing was saved: the link &apos;%1&apos; on the way to the file belongs to another user, who could point it at any file of yours.</source>
        <translation>No se guardó nada: el enlace «%1» en el camino hacia el archivo pertenece a otro usuario, que podría hacerlo apuntar a cualquier archivo suyo.</translation>
    </message>
    <message>
        <source>Another program is saving %1; try again when it has finished.</source>
        <translation>Otro programa está guardando %1; inténtelo de nuevo cuando haya terminado.</translation>
    </message>
    <message>
        <source>Could not open file &apos;%1&apos; for reading.</source>
        <translation>No se pudo abrir el archivo «%1» para leerlo.</translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;.</source>
        <translation>No se pudo leer el archivo «%1».</translation>
    </message>
    <message>
        <source>The factor of this unit cannot be evaluated. Keep the unit with this factor anyway?</source>
        <translation>El factor de esta unidad no se puede evaluar. ¿Conservar de todos modos la unidad con este factor?</translation>
    </message>
    <message>
        <source>A category named &apos;%1&apos; already exists. Choose another name.</source>
        <translation>Ya existe una categoría llamada «%1». Elija otro nombre.</translation>
    </message>
    <message>
        <source>Expression nested too deeply (more than 256 levels).</source>
        <translation>Expresión anidada a demasiada profundidad (más de 256 niveles).</translation>
    </message>
    <message>
        <source>Factor needs more than 1,000 expansions of unit names.</source>
        <translation>El factor necesita más de 1000 sustituciones de nombres de unidades.</translation>
    </message>
    <message>
        <source>Factor too long once its unit names are expanded (more than 65,536 characters).</source>
        <translation>Factor demasiado largo tras sustituir sus nombres de unidades (más de 65&#xa0;536 caracteres).</translation>
    </message>
    <message>
        <source>Factor holds more than 20 names.</source>
        <translation>El factor contiene más de 20 nombres.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file, so it was not read and will not be written.</source>
        <translation>«%1» no es un archivo normal, así que no se ha leído y no se escribirá.</translation>
    </message>
    <message>
        <source>(line %1): </source>
        <translation> (línea %1): </translation>
    </message>
    <message>
        <source>Unterminated string</source>
        <translation>Cadena sin terminar</translation>
    </message>
    <message>
        <source>Illegal type</source>
        <translation>Tipo no permitido</translation>
    </message>
    <message>
        <source>LValue required</source>
        <translation>Se requiere un valor asignable (lvalue)</translation>
    </message>
    <message>
        <source>) expected</source>
        <translation>Se esperaba )</translation>
    </message>
    <message>
        <source>&apos; expected</source>
        <translation>Se esperaba &apos;</translation>
    </message>
    <message>
        <source>( expected</source>
        <translation>Se esperaba (</translation>
    </message>
    <message>
        <source>Parameter expected</source>
        <translation>Se esperaba un parámetro</translation>
    </message>
    <message>
        <source>Identifier expected</source>
        <translation>Se esperaba un identificador</translation>
    </message>
    <message>
        <source>Assignment operator expected</source>
        <translation>Se esperaba un operador de asignación</translation>
    </message>
    <message>
        <source>TO statement expected</source>
        <translation>Se esperaba una instrucción TO</translation>
    </message>
    <message>
        <source>Field end &apos;]&apos; not found</source>
        <translation>No se encontró el fin de campo &apos;]&apos;</translation>
    </message>
    <message>
        <source>Identifier cannot be changed</source>
        <translation>El identificador no se puede cambiar</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Error de sintaxis</translation>
    </message>
    <message>
        <source>SCENE statement expected</source>
        <translation>Se esperaba una instrucción SCENE</translation>
    </message>
    <message>
        <source>Time is not in expected format</source>
        <translation>La hora no tiene el formato esperado</translation>
    </message>
    <message>
        <source>String expected</source>
        <translation>Se esperaba una cadena</translation>
    </message>
    <message>
        <source>To Expression</source>
        <translation>Expresión de destino</translation>
    </message>
    <message>
        <source>From Expression</source>
        <translation>Expresión de origen</translation>
    </message>
    <message>
        <source>Show the current conversion as a table over a range of values, or the size chart
Table</source>
        <translation>Mostrar la conversión actual como tabla sobre un intervalo de valores, o la tabla de tallas
Tabla</translation>
    </message>
    <message>
        <source>List the conversions made, newest first, and go back to one
History</source>
        <translation>Listar las conversiones hechas, la más reciente primero, y volver a una
Historial</translation>
    </message>
</context>
</TS>
