#include "help/catalogue.h"

#include <array>
#include <cstddef>

namespace help {
namespace {

// The elements of a text besides its pieces.
constexpr Token CR{Token::kBreak};
constexpr Token Quote{Token::kQuote};
constexpr Token WebPage{Token::kProductWebPage};
constexpr Token Toolkit{Token::kWindowToolkit};

// Each line below is one piece with the line breaks that follow it; a blank line between paragraphs
// is CR, CR.
// clang-format off

// cmdHelp0: the Description page.
constexpr Token kCmdHelp0[] = {
    "1.  Select a new .AIR file to view by clicking the 'Open .AIR' button.", CR, CR,
    "2.  No changes are made to the current .air file until you click the 'Save' button.", CR, CR,
    "3.  Use this tab to view/edit the Descriptions which will appear in FS menus.", CR, CR,
    "4.  Click another 'tab' to view/edit other information groups.", CR, CR,
    "5.  Double-click on a blank space within a 'frame' on any tab for further help and hints on fields in that frame.", CR, CR,
    "6.  The Flight Model is determined by the Engine/Panel combination at original design time.", CR, CR,
    "7.  Note that the Panel Type and Engine Type also determine other IMPORTANT characteristics such as stability, altitude performance and configuration in a conversion from WEXO to FS6.x", CR, CR,
    "8.  Kelvaro does not support conversions of engine type or FS versions but allows certain global changes to the overall Flight Model using the 'Recalc' function.", CR, CR,
    "9.  Consult the Official Kelvaro Pages on the net at   ", WebPage, "   for latest versions, usage notes, design tips and bug register.", CR, CR,
};

// cmdHelp1: the General page.
constexpr Token kCmdHelp1[] = {
    "1.  Select a new .AIR file to view by clicking the 'Open .AIR' button.", CR, CR,
    "2.  No changes are made to the current file unless you click the 'Save' button.", CR, CR,
    "3.  Use this tab to view/edit the general Configuration of the aircraft.", CR, CR,
    "4.  Double-click a blank spot within any frame to get help on the fields in that frame.", CR, CR,
    "5.  Click the 'Show (more)' button to view/edit fuel tank, gear and scrape point locations. (The button will then change to 'Hide Locations'.)", CR, CR,
    "6.  Click the 'Recalc' button to adjust the flight model after changing any value shown in PURPLE.", CR,
    "      Hint: values shown in RED will be recalculated, depending on the recalc option/s selected. Values shown in BLUE do not affect, and are not affected by, other values.", CR, CR,
};

// cmdHelp2: the Airframe page.
constexpr Token kCmdHelp2[] = {
    "1.  Select a new .AIR file to view by clicking the 'Open .AIR' button.", CR, CR,
    "2.  No changes are made to the current file unless you click the 'Save' button.", CR, CR,
    "3.  Use this tab to edit the Aerodynamics of the airframe and control surfaces.", CR, CR,
    "4.  Click the 'Show' button to view/edit the locations and other characteristics of the control surfaces. (The button then changes to 'Hide'.)", CR, CR,
    "5.  Note that changing one parameter alone may not significantly alter overall aerodynamics.", CR, CR,
    "6.  Click the 'Recalc' button to adjust the flight model after changing any value shown in PURPLE.", CR,
    "      Hint: values shown in RED will be recalculated, depending on the recalc option/s selected. Values shown in BLUE do not affect, and are not affected by, other values.", CR, CR,
    "7.  Double-click a blank spot within any frame to get help on the fields in that frame.", CR, CR,
    "8.  Documents like 'Tips and Tricks for WEXO' by Pellinor should also help in changing the values here.", CR,
};

// cmdHelp3: the Engines page.
constexpr Token kCmdHelp3[] = {
    "1. Select a new .AIR file to view by clicking the 'Open .AIR' button.", CR, CR,
    "2. No changes are made to the current file unless you click the 'Save' button.", CR, CR,
    "3. Use this tab to edit the Engine Dynamics and locations for Prop or Jet engines.", CR, CR,
    "4. The type of engine is determined by the Panel Type in the original file.", CR,
    "   (The engine type cannot be changed in Kelvaro).", CR, CR,
    "5.  Double-click a blank spot within any frame to get help on the fields in that frame.", CR, CR,
};

// cmdHelp4: the Miscellaneous page.
constexpr Token kCmdHelp4[] = {
    "1.  Select a new .AIR file to view by clicking the 'Open .AIR' button.", CR, CR,
    "2.  No changes are made to the current file unless you click the 'Save' button.", CR, CR,
    "3.  Use this tab WITH CARE to edit the Aerodynamics of the airframe and control surfaces.", CR, CR,
    "4.  In general, 'scalars' should be changed in small increments - they refer to table entries and can cause major problems if wrongly set.", CR, CR,
    "5.  In general, 'coefficients' may be more freely changed without upsetting the AutoPilot!", CR, CR,
    "6.  Note that changing one parameter alone may not significantly alter overall aerodynamics - since many are inter-related.", CR,
    "    (Many original values were calculated from more than 10 related values).", CR, CR,
    "7.  Double-click a blank spot within any frame to get help on the fields in that frame.", CR, CR,
    "8.  Click the 'Recalc' button to adjust the flight model after changing any value shown in PURPLE.", CR,
    "      Hint: values shown in RED will be recalculated, depending on the recalc option/s selected. Values shown in BLUE do not affect, and are not affected by, other values.", CR, CR,
};

// cmdHelp5: the Reference page.
constexpr Token kCmdHelp5[] = {
    "1.  Use this tab to change file and module reference information.  FOR EXPERTS ONLY.", CR, CR,
    "2.  Double-click a blank spot within any frame to get help on the fields in that frame.", CR, CR,
};

// cmdHelpC: the record 1100 window.
constexpr Token kCmdHelpC[] = {
    "1.  WARNING!! Be sure to keep a record of values changed.  Changes made on this screen can cause FS to freeze if new values are out of range!", CR, CR,
    "2.  Return to the main tab screen to save changes (click the ", Quote, "Back", Quote, " button).", CR,
    "     (No changes are made to the original file until you click a ", Quote, "Save", Quote, " button).", CR, CR,
    "3.  Use this panel to fine-tune stability parameters or to correct default FS values which are not to your liking.", CR, CR,
    "4.  Most of these values are initially calculated from basic parameters (eg. Wingspan, Aspect Ratio, Stall Speeds, MGLW, etc).", CR, CR,
    "5.  Note that the Panel Type and Engine Type determine many of the default values in both WEXO and WEXO-to-FS6 conversions.", CR,
    "     (FS and WEXO assume that a particular panel and engine combination will be used only in a particular type of airframe).", CR, CR,
    "6.  Click the 'Recalc' button to adjust the flight model after changing any value shown in PURPLE.", CR,
    "      Hint: values shown in RED will be recalculated, depending on the recalc option/s selected. Values shown in BLUE do not affect, and are not affected by, other values.", CR, CR,
    "7.  Kelvaro does not perform conversions or allow changing overall Flight Models - only individual characteristics can be changed and/or recalculated.", CR, CR,
};

// framCalc(0) .. framCalc(6): the frames of the record 1100 window.
constexpr Token kFramCalc[] = {
    "1.  Fields are grouped by possible/approximate usage.  Actual effects are largely untested.", CR, CR,
    "2.  Longer field widths indicate 4-byte integers; narrower fields are 2-byte integers.", CR, CR,
};

// Frame1 of frmRecalc: "Recalculation Options".
constexpr Token kFrmRecalcFrame1[] = {
    "Choose which items you wish to have recalculated:", CR, CR,
    "Moments of Inertia (degree of resistance to movement) are recalculated.  These will also affect 'bounce'.", CR, CR,
    "Dihedral Stability components will influence resistance to rolling and directional stability.", CR, CR,
    "Roll stability components will impact roll rate and other rolling behaviour.", CR, CR,
    "Pitch stability components will impact pitch rate and other pitching behaviour.", CR, CR,
    "Yaw stability components will impact yaw rate and other yawing behaviour.", CR, CR,
    "Lift components recalculated from Stall Speeds.", CR, CR,
    "Drag components recalculated from Induced Drag coefficient.", CR, CR,
    "Gear Loading includes recalculation of startup bouncing based on body weight, fuel weight and gear locations.", CR,
    "    Hint: apply a factor of less than 1 (eg. 0.5) for designs with excessive fuel capacity.", CR, CR,
    "Select the 'Cure Dancing' option for automatic correction of 'break-dancers'.", CR, CR,
};

// Frame1(0): Description, "Aircraft".
constexpr Token kFrame1_0[] = {
    "1.  'Name' is the aircraft name exactly as it will appear in the the FS 'Select Aircraft' menu.  Max length: 27 chars in FS5 and WEXO; essentially unlimited in FS6.x", CR, CR,
    "2.  'Description' is the info which will appear as you highlight each aircraft in FS. Max length: 255 chars in FS5 and WEXO; unlimited in FS6.x", CR,
};

// Frame1(1): Description, "Designed for:".
constexpr Token kFrame1_1[] = {
    "1.  The original panel type determined a default set of flight and engine performance parameters in FS and WEXO at original design time - which you are then able to fine-tune with Kelvaro.", CR, CR,
    "2.  The 'Flight Model' refers to this default set of flight parameters (or 'Template' in WEXO) which apply for each Panel Type.", CR,
    "        (A number of Panel Types may even share a single - or almost identical - 'Flight/Performance Model').", CR,
    "        For Wexcraft aircraft, the Panel Code determines the 'flight model' assigned by the FS Converter.", CR, CR,
    "3.  'Engine Type' determines both altitude model and default engine sounds.", CR, CR,
    "4.  'Panel' is the default panel description and file name (\\panels\\*.pnl - also found in Panelset.FSx). 'custom' means a non-standard panel added by a panel management utility.", CR,
    "        (Use the drop-down list to select a different panel).", CR,
    "        (Not relevant for FS98).", CR,
};

// Frame1(2): Description, "Avionics Options".
constexpr Token kFrame1_2[] = {
    "1.  Use these fields to change the available navigation aids for an aircraft.", CR, CR,
    "2.  Selecting the RMI/HSI option will disable OBI selection for VORs on non-HSI panels.", CR, CR,
    "3.  Most selected options will become usable in flight from the keyboard - even if the panel has no associated visible instruments !", CR, CR,
    "4.  The 'Land-Me' function is native only to the Cessna RG182, but also works fairly well with other small props and some nimble jets.  It can't handle the big iron though!", CR, CR,
    "5.  The 'Autopilot' function will be deactivated for FS95 if the Flight Model does not support an autopilot.", CR, CR,
};

// Frame1(3) and lblColNote: General, "Colours".
constexpr Token kFrame1_3[] = {
    "1.  These colours will be used by FS when:", CR,
    "     a) The 'Aircraft Textures' option is turned off in the FS Options menu; or,", CR,
    "     b) The 'Simple Aircraft Model' option is selected in FS; or,", CR,
    "     c) FS can't find a texture file for the relevant component.", CR, CR,
    "2.  Aircraft converted to FS95 from WEXO will not use these colours (it seems that default colours are in the .MDL file).", CR, CR,
    "3.  I have not tested colours beyond #13.  The higher colour numbers were taken from the document 'Airfile', by Callowan.", CR, CR,
    "4.  Each type of aircraft (actually, 'panel type') has a different number of these default coloured sections.", CR, CR,
};

// Frame1(4): General, "Scrape Points".
constexpr Token kFrame1_4[] = {
    "1.  The Scrape Points determine when a ground crash has occured.", CR,
    "   (For example, the Front (Nose) scrape is usually behind the actual tip).", CR,
    "2.  For consistency, all locations in this program are in FlightSim internal format ie. Fore/Right/Up = +ve; Aft/Down/Left = -ve.", CR,
    "   (NOTE: Wexcraft and some other utilities vary between +ve and -ve for Aft locations).", CR,
};

// Frame1(5): General, "Pilot's ViewPoint".
constexpr Token kFrame1_5[] = {
    "1.  The pilot's viewpoint should be from the seat the pilot will occupy.", CR,
    "      (in most multi-seat aircraft this is left of centre for the captain/student and right of centre for the co-pilot/instructor).", CR,
    "      Hint: cockpit engine volume is also proportional to pilot distance from engines.", CR, CR,
    "2.  For consistency, all locations in this program are in FlightSim internal format ie. Fore/Right/Up = +ve; Aft/Down/Left = -ve.", CR,
    "      (NOTE: Wexcraft and some other utilities vary between +ve and -ve for Aft locations).", CR,
};

// Frame1(6): General, "Gear Locations (Footprint)".
constexpr Token kFrame1_6[] = {
    "1.  Gear locations (footprint) affect landing stability.", CR,
    "    (the locations here are where the outermost tyres in a set meet the tarmac).", CR, CR,
    "Hint: For taildraggers, the Centre Gear distance aft is usually about 11 times the Main Gear distance fore of the CoG.", CR, CR,
    "Hint: For tricycles, the Centre Gear distance fore is usually about 7 times the Main Gear distance aft of the CoG.", CR, CR,
};

// Frame1(7): General, "Gear Type".
constexpr Token kFrame1_7[] = {
    "1.  You may change the type of landing gear here.", CR, CR,
    "        Hint: removing steering also changes the tail wheel to a tail 'skid' with extra drag - as found on early biplanes with no brakes (courtesy Morvane).", CR, CR,
    "        WARNING:  Tail-draggers with steering selected will steer in the opposite (wrong) direction off the rudder pedals in FS95 and FS98.  There is currently no known fix for this bug.", CR, CR,
    "2.  See the 'Miscellaneous' tab to change braking strength with brakes selected.", CR, CR,
};

// Frame1(8): General, "Fuel Capacity".
constexpr Token kFrame1_8[] = {
    "1.  Capacities must be entered in US gallons for each tank.", CR, CR,
    "2.  The Total Capacity, Total Weight and Fuel:TOW Ratio are shown for information only.", CR,
    "        Hint: FS calculates fuel usage based on weight rather than volume, so the density of the normal fuel used is relevant for range.", CR, CR,
    "3.  FS and Kelvaro also use Fuel Capacity to determine landing and ground handling stability ", CR,
    "        Hint: If the Fuel:MGTOW Ratio is shown in red (much higher or lower than typical aircraft of this MGTOW), then the aircraft may 'dance'.  'Recalc' Gear Loading in Kelvaro to correct this.", CR,
    "        Hint: If you change the ZFW or Fuel Capacity, you should use 'Recalc' to change the associated dynamics.", CR, CR,
    "4.  Kelvaro cannot access/change fuel density for WEXO aircraft models.", CR, CR,
    "Usage Warning:  it is best to reduce ZFW (on the Airframe panel) BEFORE increasing Fuel Capacity (to avoid 'overweight' warning messages).", CR, CR,
};

// Frame1(9): Airframe, "Weights".
constexpr Token kFrame1_9[] = {
    "1.  FS and Kelvaro use the Maximum Gross Landing Weight (MGLW) - called 'Gross Weight' in WEXO - for stress/lift limit calculations.", CR, CR,
    "2.  FS95 and Kelvaro use Zero Fuel Weight (ZFW) - called 'Empty Weight' in WEXO - plus fuel capacity to determine landing and ground handling stability ", CR,
    "        Hint: dbl-click the red 'ZFW' label to automatically calculate ZFW from the current fuel weight and MGTOW.", CR,
    "        Note: if you change the ZFW, MGTOW, MGLW or Fuel Capacity, you should use 'Recalc' to change the associated dynamics.", CR, CR,
};

// Frame1(10): Airframe, "Drag Coefficients".
constexpr Token kFrame1_10[] = {
    "1.  Increasing a drag coefficient (CD) will increase the drag caused by the corresponding component.", CR, CR,
    "Hint:  Reducing Zero Lift Drag ('parasitic/airframe drag' or CD0), can increase top speed.", CR, CR,
    "Hint:  Reducing Induced Drag ('lift related drag' or CDi), can improve cruise performance.", CR, CR,
    "Hint:  Increasing Flaps Drag can simulate 'Fowler' flaps.", CR,
    "           (Flaps Lift is initially determined by the difference between Clean Stall and Dirty Stall).", CR, CR,
    "Hint:  A very large increase in flaps or spoiler drag can simulate an 'arresting hook' for carrier operations.", CR, CR,
};

// Frame1(11): Airframe, "Stress".
constexpr Token kFrame1_11[] = {
    "1.  Mmo = Maximum Operating Mach.  Mach 1.0 = approx 662 KIAS (Kts True Air Speed) at Seal Level.", CR, CR,
    "2.  Vmo = Maximum Operating Velocity.  Maximum Knots Indicated Air Speed which the wing can sustain.  Also triggers 'Overspeed' warning.", CR,
    "        (Hint: by default, this is set to Mmo at SeaLevel:  dbl-click on the red 'Vmo' label to recalculate from 'Mmo').", CR, CR,
    "3.  Crash VS = Maximum Vertical Speed which the wings/gear can sustain at touchdown. Rounded to 100 feet per minute.", CR, CR,
    "4.  Max AoA = Maximum Angle of Attack allowed by the wing design. Reference only.", CR,
};

// Frame1(12): Airframe, "Main Wing Design".
constexpr Token kFrame1_12[] = {
    "1.  'Dihedral' is the wing angle up (or down) from the horizontal. Larger angles improve directional stability. Typical dihedrals are around +6 degrees.", CR, CR,
    "2.  'Aspect Ratio' is the Wingspan divided by the Average Wing Depth (Mean Chord).", CR,
    "      Hint: 'Aspect Ratio' = narrower wing = reduced drag = improved fuel economy.", CR, CR,
    "3.  'CoL (u/d): Centre of Lift (Main Wing) offset up/down from Centre of Rotation.", CR,
    "         Hint: this value is included in calculations of secondary Yaw, Roll and Dihedral dynamics.", CR, CR,
    "4.  'Other' affects drag and stability but I don't know what it is.", CR,
    "         Hint: this value is NOT included in any calculations of secondary dynamics.", CR, CR,
};

// Frame1(13): Airframe, "Fixed Surfaces".
constexpr Token kFrame1_13[] = {
    "1.  Main Wing: Enter an Aspect Ratio (above) and a Span.  The Area and Mean Chord will then be calculated for reference.  The Location is fore(+)/aft(-) of CoG (usually aft) and affects directional stability.", CR, CR,
    "2.  Horizontal Tail (stabiliser) area, location and span affect pitch (and roll) stability.", CR, CR,
    "3.  Vertical Tail (stabiliser) area, and location affect yaw (and roll) stability.", CR, CR,
    "4.  A Canard Tail (forward of the main wing) will have a major impact on stability.", CR,
    "    (and would also require changing the signs of many coefficients, scalars and moments !!)", CR, CR,
    "5.  The horizontal and vertical stabiliser 'Efficiency' affects roll, pitch and yaw stability.", CR,
};

// Frame1(14): Airframe, "Primary Control Surfaces".
constexpr Token kFrame1_14[] = {
    "1.  MoI: Moments of Inertia (degree of resistance to movement) affect roll, pitch and yaw responsiveness to controls.", CR, CR,
    "2.  Surface Scalars: Aileron, Elevator and Rudder Scalars affect Roll, Pitch and Yaw rates.", CR,
    "       WARNING: The FS95 Converter truncates the Aileron/Roll Scalar to a maximum value of 5.46.", CR,
    "       WARNING: The FS95 Converter contains a bug which copies the Aileron/Roll Scalar to the Rudder/Yaw Scalar.", CR,
    "              These (errors?) may affect FS95 handling in highly manoueverable aircraft like fighters.", CR, CR,
    "3.  Vertical Tail (stabiliser) area, and location affect yaw (and roll) stability.", CR, CR,
    "4.  Stability Scalars:  These scalars affect many secondary aerodynamics parameters.", CR, CR,
    "       Hint: FS95 appears to be much more sensitive to these scalars than WEXO/FS5.  Try reducing high values if flight is very unstable.", CR,
    "5.  Roll Damping also affects ability to quickly stop rolling or 'snap roll'.", CR,
};

// Frame1(15): Airframe, "Secondary Controls".
constexpr Token kFrame1_15[] = {
    "1. Flap notches is the number of 'steps' available including full-up and full-down.", CR, CR,
    "2. Flap Moment determines amount of up (-ve) or down (+ve) pitching when flaps are lowered.", CR, CR,
    "3. Gear Moment is the same effect when gear is lowered.", CR, CR,
    "4. The difference between Stall Clean (flaps up) and Stall Dirty (flaps down) determines flap lift.", CR, CR,
};

// Frame1(16): Engines (reciprocating), "Propeller".
constexpr Token kFrame1_16[] = {
    "Propeller Diameter:  increasing diameter improves takeoff performance - but may reduce top speed.", CR, CR,
};

// Frame1(17): Engines (jet), "Oil".
constexpr Token kFrame1_17[] = {
    "I am not sure to what degree the Oil parameters affect engine performance - other than failure rates.", CR,
};

// Frame1(18): Engines (jet), "Turbine (N2)".
constexpr Token kFrame1_18[] = {
    "1.  Fuel Consumption may be adjusted in 2 ways:", CR,
    "    a) 'Fuel Consumption Scalar' (Thrust Specific Fuel Consumption) is a factor which adjusts both consumption and indicated fuel flow.  This would be the normal way to change consumption up or down.", CR,
    "    b) 'Base Consumption' is another factor which adjusts the consumption only.  Use this to adjust consumption while keeping flow readings unchanged.", CR, CR,
    "2.  'Flameout Altitude' is the maximum operating altitude of the engine (if the flight model will allow it to get that high!).", CR, CR,
    "3.  'Spool Time' is the time taken to reach full rotation speed (and power) after switch-on.", CR, CR,
    "4.  'Warmup Time' determines how quickly the turbine warms up (and loses thrust!) after switch-on.", CR, CR,
    "5.  Temp Gauge coefficients can be used to fine tune temperature readout to match real engines.", CR, CR,
};

// Frame1(19): Engines (jet), "Fan (N1)".
constexpr Token kFrame1_19[] = {
    "1.  'Reverse Thrust' is the (approximate) percentage of full power applied when reversers are at full.", CR,
    "      WARNING: setting too high a percentage will cause the thrust lever to travel outside the panel and cause an FS fatal error.", CR, CR,
    "2.  'Thrust Angle' is the engine angle relative to horizontal (default = 0.5 deg).", CR, CR,
    "3.  'Spool Time' is the time taken to reach full rotation speed (and power) after switch-on.", CR, CR,
    "4.  Idle N1% and Max N1% will adjust the N1-to-N2 profile (courtesy Draxley)", CR, CR,
    "4.  Thrust Scalar adjusts actual thrust at a fixed throttle setting (courtesy Draxley)", CR,
    "      Hint: Adjust this with care. It is more appropriate to adjust Drag Coefficients and Wing Dimensions to achieve real-life performance of a given engine thrust on an airframe.", CR, CR,
};

// Frame1(20): Engines (reciprocating), "Power".
constexpr Token kFrame1_20[] = {
    "Shaft HorsePower:  FlightSim is based on an expected minimum of 180 SHP for reciprocating engines.", CR,
    "                    (Note: to set a value of less than 180HP requires using a Glider Template.", CR, CR,
    "High RPM:  the High RPM setting will only be reached if the propeller is not too large.", CR,
    "             changing the High RPM setting will also affect Idle RPM.", CR, CR,
    "Hint: low speed torque can be increased (reducing takeoff distance) by increasing propeller diameter.", CR,
    "       (but top speed may be reduced).", CR, CR,
    "Usage Warning: 'design features' in ", Toolkit, " event handling cause error messages during recalc of associated fields while editing High RPM.  Ignore these!  This annoying behaviour can be avoided by changing only 1 DIGIT AT A TIME!!", CR, CR,
};

// Frame1(21): Engines (reciprocating), "Mixture".
constexpr Token kFrame1_21[] = {
    "For FS95, 'Man' means there is no menu option to choose pitch adjustment type.", CR,
};

// Frame1(22): Engines (reciprocating), "EGT".
constexpr Token kFrame1_22[] = {
    "Adjusts scale of EGT reading at given engine power setting.", CR,
};

// Frame1(23): Engines (reciprocating), "Oil".
constexpr Token kFrame1_23[] = {
    "I am not sure to what degree the Oil parameters affect engine performance or failure rates.", CR, CR,
    "NOTE: Oil Warmup Rate is independent of SimRate or Engine Off/On Idle/HighRevs/etc", CR, CR,
    "WARNING: the FS Converter does only an approximate conversion of the Oil Pressure Scalar from WEXO - truncating scalars to the nearest 1/3rd.", CR, CR,
};

// framTab4(0): Miscellaneous, "Control Scalars".
constexpr Token kFramTab4_0[] = {
    "1.  These parameters determine the effective range of the controls within the Airframe and Engine Tables.", CR, CR,
    "2.  Normally the range is fixed by the Panel Type (ie. generic Flight Model).", CR,
};

// framTab4(1): Miscellaneous, "Base Values".
constexpr Token kFramTab4_1[] = {
    "Supplementary scalars for the components on the 'Airframe' tab.", CR, CR,
    "1.  'Drag Factor':  this value seems to have no noticeable effect on flight model.", CR, CR,
    "2.  'Base IAS':  this value is directly added to the Indicated AirSpeed (courtesy Draxley).", CR, CR,
    "3.  'Wing Angle':  this value is the Wing Angle of Incidence and adjusts cruising pitch (courtesy Draxley).", CR, CR,
    "4.  'CDi/Aspect':  this value may be releated to wing thickness.  It directly affects cruise drag.", CR, CR,
};

// framTab4(2): Miscellaneous, "Template Scalars".
constexpr Token kFramTab4_2[] = {
    "Unless a parameter is specifically labelled, its actual effect is basically unknown !", CR,
    "(These parameters are included for the sake of completeness and to allow experimentation).", CR,
    "(Abbreviations:  RPY = Roll, Pitch and/or Yaw.  Ctrl = joystick controls.  AutoP = Autopilot).", CR,
};

// framTab4(3): Miscellaneous, "Gear Loading".
constexpr Token kFramTab4_3[] = {
    "These fields control impact 'bounce', gear strength and/or weight distribution through the gear sets.", CR, CR,
    "They should be adjusted up/down in proportion to changes in the ZFW and MGLW.", CR, CR,
    "Hint 1: if they are too high or too low the plane will 'bounce'; if much too low, the gear will 'snap'!", CR, CR,
    "Hint 2: The ratio of max:min should also be approximately 6-12:1 (FS95 default = 8:1)", CR, CR,
    "Hint 3: The location of the CoG determines the ratio of CGear to MGear values.  They are equal when the CoG is 1/3rd of the way from the MGear.", CR, CR,
    "Hint 4: These values work in tandem with the MoIs.  Try also increasing the MoIs if you are having difficulty stopping a 'dancer'.", CR, CR,
};

// framTab4(4): Miscellaneous, "Other Locations/Offsets".
constexpr Token kFramTab4_4[] = {
    "1.  'Centre of Gravity': offset is from the Centre of Rotation (Usually 0. In real planes, it varies with number and location of passengers, cargo, fuel loads, etc).", CR, CR,
    "2.  Location 1158 is set by WEXO and FSconv to the same location as the right aux fuel tank and is possibly a spoiler (or flap, or 2nd aux tank set) location.", CR, CR,
};

// framTab4(7): Miscellaneous, "Payload Factors".
constexpr Token kFramTab4_7[] = {
    "1.  'Payload Moment': a pitching factor which increases with Main Gear Height.", CR, CR,
    "2.  'Fuselage Angle': the angle from horizontal of the fuselage centreline at rest on the gear.", CR,
    "     (see also 'Wing Angle' in Base Values panel above).", CR, CR,
};

// framEngStats: Engines, the calculated engine statistics.
constexpr Token kFramEngStats[] = {
    "These calculated statistics are for reference only.", CR,
};

// framEngLoc: Engines, "Engine Locations".
constexpr Token kFramEngLoc[] = {
    "Engine locations affect 'engine out' yawing among other things.", CR,
};

// framUnknownProp and framUnknownJet: Engines, "Unknown (0500)" and "Unknown (0600)".
constexpr Token kFramUnknown[] = {
    "The usage of these parameters is unknown at press time.", CR,
    "They have been included for the sake of completeness and to allow experimentation.", CR,
};

// framPropRPM: Engines (reciprocating), "RPM".
constexpr Token kFramPropRPM[] = {
    "RPM Scalars influence idle and high RPM.  The actual relationships are untested.", CR, CR,
    "Hint: the values are inversely proportional to High RPM - they should both be decreased as High RPM is increased.", CR, CR,
};

// Every label of the lblTab3 group.
constexpr Token kLblTab3[] = {
    "Hot Tip (FS95 only):  Specify 1 engine for a glider to simulate a silent tow plane.  Cut the engine (Ctl-Shift-F1) after takeoff.", CR,
};

// framFuelLoc(0) and framFuelLoc(1): General, "Fuel Tank Locations".
constexpr Token kFramFuelLoc[] = {
    "1.  Fuel tank locations can affect pitch and/or roll stability if left and right tanks are used asynchronously.", CR,
    "    (Most standard FS planes have both left and right main tanks in the same place - the COG of the aircraft!).", CR, CR,
    "2.  For consistency, all locations in this program are in FlightSim internal format ie. Fore/Right/Up = +ve; Aft/Down/Left = -ve.", CR,
    "    (NOTE: Wexcraft and some other utilities vary between +ve and -ve directions for Fore/Aft locations).", CR, CR,
    "3.  Kelvaro cannot change tank locations for WEXO aircraft models.", CR,
};

// framF6Perf: Description, "Performance Specs" of FS6 files.
constexpr Token kFramF6Perf[] = {
    "1.  In FS6.x, the performance specs are free-format and of essentially unlimited length.", CR, CR,
    "2.  In WEXO, the performance specs comprise up to 8 lines of up to 40 chars each.", CR, CR,
    "3.  Kelvaro does not support display or edit of FS5 performance specs.", CR,
};

// framWEXOPerf: Description, "Performance Specs" of WEXO files.
constexpr Token kFramWEXOPerf[] = {
    "Enter up to 8 lines of up to 40 characters each which will provide users with ready-to-hand details of aircraft dimensions and performance characteristics plus designer and copyright details.", CR,
};

// framFileNames: Reference, "File Names", versions below 59.
constexpr Token kFramFileNamesFs5[] = {
    "1.  FS5 requires the Air File Name to be stored in the air file to load the aircraft. (Kelvaro updates this field for you when the file is saved).", CR, CR,
};

// framFileNames: Reference, "File Names", versions 59 and above.
constexpr Token kFramFileNamesWexoFs6[] = {
    "1.  FS95 requires the names of the various visual .MDL files (just the filename - without the path or .MDL extension).", CR, CR,
};

// framIdent: Reference, "Identification Codes", versions below 59.
constexpr Token kFramIdentFs5[] = {
    "Experienced non-WEXO designers will understand the need for unique Module IDs to ensure visual models and performance specs are properly displayed in FS5.", CR,
    "(These parameters are included for the sake of completeness.  Refer to AirBGL11 by Callowan for further info.)", CR, CR,
};

// framIdent: Reference, "Identification Codes", versions 59 and above.
constexpr Token kFramIdentWexoFs6[] = {
    "Registration Number:  might(?) be used for ATC or multi-player identification.", CR, CR,
    "Panel Code:  better to change this on the front tab :-)", CR, CR,
};

// framConfigOptions: Reference, "FS6.x Config Options".
constexpr Token kFramConfigOptions[] = {
    "These options were placed here because of a lack of space elsewhere.  Their usage is unknown at press time.", CR,
    "(They are included for the sake of completeness).", CR,
};

// framUnused: Reference, "Unused ?".
constexpr Token kFramUnused[] = {
    "As far as is known, these parameters are unused or for special models only.", CR,
    "(see also location 1158 on the Miscellaneous tab).", CR,
    "(They are included for the sake of completeness).", CR,
};

// Each entry with the controls that show it: a double-click unless a click is named. "Frame1" is the
// recalculation window's frame; the main window's are Frame1(0) to Frame1(23).
constexpr Entry kEntries[] = {
    {Id::kCmdHelp0, {{"cmdHelp0", Event::kClick}}, kCmdHelp0},
    {Id::kCmdHelp1, {{"cmdHelp1", Event::kClick}}, kCmdHelp1},
    {Id::kCmdHelp2, {{"cmdHelp2", Event::kClick}}, kCmdHelp2},
    {Id::kCmdHelp3, {{"cmdHelp3", Event::kClick}}, kCmdHelp3},
    {Id::kCmdHelp4, {{"cmdHelp4", Event::kClick}}, kCmdHelp4},
    {Id::kCmdHelp5, {{"cmdHelp5", Event::kClick}}, kCmdHelp5},
    {Id::kCmdHelpC, {{"cmdHelpC", Event::kClick}}, kCmdHelpC},
    {Id::kFramCalc, {{"framCalc(0)"}, {"framCalc(1)"}, {"framCalc(2)"}, {"framCalc(3)"}, {"framCalc(4)"},
                     {"framCalc(5)"}, {"framCalc(6)"}}, kFramCalc},
    {Id::kFrmRecalcFrame1, {{"Frame1"}}, kFrmRecalcFrame1},
    {Id::kFrame1_0, {{"Frame1(0)"}}, kFrame1_0},
    {Id::kFrame1_1, {{"Frame1(1)"}}, kFrame1_1},
    {Id::kFrame1_2, {{"Frame1(2)"}}, kFrame1_2},
    {Id::kFrame1_3, {{"Frame1(3)", Event::kDblClick}, {"lblColNote", Event::kClick}}, kFrame1_3},
    {Id::kFrame1_4, {{"Frame1(4)"}}, kFrame1_4},
    {Id::kFrame1_5, {{"Frame1(5)"}}, kFrame1_5},
    {Id::kFrame1_6, {{"Frame1(6)"}}, kFrame1_6},
    {Id::kFrame1_7, {{"Frame1(7)"}}, kFrame1_7},
    {Id::kFrame1_8, {{"Frame1(8)"}}, kFrame1_8},
    {Id::kFrame1_9, {{"Frame1(9)"}}, kFrame1_9},
    {Id::kFrame1_10, {{"Frame1(10)"}}, kFrame1_10},
    {Id::kFrame1_11, {{"Frame1(11)"}}, kFrame1_11},
    {Id::kFrame1_12, {{"Frame1(12)"}}, kFrame1_12},
    {Id::kFrame1_13, {{"Frame1(13)"}}, kFrame1_13},
    {Id::kFrame1_14, {{"Frame1(14)"}}, kFrame1_14},
    {Id::kFrame1_15, {{"Frame1(15)"}}, kFrame1_15},
    {Id::kFrame1_16, {{"Frame1(16)"}}, kFrame1_16},
    {Id::kFrame1_17, {{"Frame1(17)"}}, kFrame1_17},
    {Id::kFrame1_18, {{"Frame1(18)"}}, kFrame1_18},
    {Id::kFrame1_19, {{"Frame1(19)"}}, kFrame1_19},
    {Id::kFrame1_20, {{"Frame1(20)"}}, kFrame1_20},
    {Id::kFrame1_21, {{"Frame1(21)"}}, kFrame1_21},
    {Id::kFrame1_22, {{"Frame1(22)"}}, kFrame1_22},
    {Id::kFrame1_23, {{"Frame1(23)"}}, kFrame1_23},
    {Id::kFramTab4_0, {{"framTab4(0)"}}, kFramTab4_0},
    {Id::kFramTab4_1, {{"framTab4(1)"}}, kFramTab4_1},
    {Id::kFramTab4_2, {{"framTab4(2)"}}, kFramTab4_2},
    {Id::kFramTab4_3, {{"framTab4(3)"}}, kFramTab4_3},
    {Id::kFramTab4_4, {{"framTab4(4)"}}, kFramTab4_4},
    {Id::kFramTab4_7, {{"framTab4(7)"}}, kFramTab4_7},
    {Id::kFramEngStats, {{"framEngStats"}}, kFramEngStats},
    {Id::kFramEngLoc, {{"framEngLoc"}}, kFramEngLoc},
    {Id::kFramUnknown, {{"framUnknownProp"}, {"framUnknownJet"}}, kFramUnknown},
    {Id::kFramPropRPM, {{"framPropRPM"}}, kFramPropRPM},
    {Id::kLblTab3, {{"lblTab3(0)"}, {"lblTab3(1)"}, {"lblTab3(2)"}}, kLblTab3},
    {Id::kFramFuelLoc, {{"framFuelLoc(0)"}, {"framFuelLoc(1)"}}, kFramFuelLoc},
    {Id::kFramF6Perf, {{"framF6Perf"}}, kFramF6Perf},
    {Id::kFramWEXOPerf, {{"framWEXOPerf"}}, kFramWEXOPerf},
    {Id::kFramFileNamesFs5, {{"framFileNames", Event::kDblClick, Trigger::kBelow59}}, kFramFileNamesFs5},
    {Id::kFramFileNamesWexoFs6, {{"framFileNames", Event::kDblClick, Trigger::kFrom59}},
     kFramFileNamesWexoFs6},
    {Id::kFramIdentFs5, {{"framIdent", Event::kDblClick, Trigger::kBelow59}}, kFramIdentFs5},
    {Id::kFramIdentWexoFs6, {{"framIdent", Event::kDblClick, Trigger::kFrom59}}, kFramIdentWexoFs6},
    {Id::kFramConfigOptions, {{"framConfigOptions"}}, kFramConfigOptions},
    {Id::kFramUnused, {{"framUnused"}}, kFramUnused},
};

// clang-format on

static_assert(std::size(kEntries) == kIdCount);

constexpr bool InIdOrder() {
  for (std::size_t i = 0; i < std::size(kEntries); ++i) {
    if (static_cast<std::size_t>(kEntries[i].id) != i) return false;
  }
  return true;
}
static_assert(InIdOrder(), "one entry per Id, in the order of Id");

}  // namespace

std::span<const Entry> Entries() {
  return kEntries;
}

const Entry& EntryOf(Id id) {
  return kEntries[static_cast<std::size_t>(id)];
}

std::string HelpText(Id id, const Inserts& inserts) {
  std::string text;
  for (const Token& token : EntryOf(id).tokens) {
    switch (token.kind) {
      case Token::kPiece:
        text += token.piece;
        break;
      case Token::kBreak:
        text += '\r';
        break;
      case Token::kQuote:
        text += '"';
        break;
      case Token::kProductWebPage:
        text += inserts.productWebPage;
        break;
      case Token::kWindowToolkit:
        text += inserts.windowToolkit;
        break;
    }
  }
  return text;
}

std::optional<Id> TextShownBy(std::string_view control, Event event, int version) {
  for (const Entry& entry : kEntries)
    for (const Trigger& t : entry.shownBy)
      if (t.control == control && t.event == event && t.holdsFor(version)) return entry.id;
  return std::nullopt;
}

}  // namespace help
