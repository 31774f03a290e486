// Discone antenna made from copper sheet, standing on an office shelf.
// This is the picture shown in the program's photo window.
//
// Units are centimetres, y points up, the camera looks roughly along +z.
// Render with photo/render.sh; for a quick preview add  Declare=Draft=1
// to the povray command line (no radiosity, no focal blur).

#version 3.7;

#include "shapes.inc"
#include "transforms.inc"

#ifdef (Draft)
  #declare Final = 0;
#else
  #declare Final = 1;
#end

global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  adc_bailout 0.005
  #if (Final)
  radiosity {
    pretrace_start 0.08
    pretrace_end   0.01
    count 35
    nearest_count 5
    error_bound 2.0
    recursion_limit 1
    low_error_factor 0.5
    gray_threshold 0.0
    minimum_reuse 0.015
    brightness 1.0
    adc_bailout 0.01
    always_sample off
  }
  #end
}

#default { finish { ambient 0 diffuse 0.7 } }

// ---------------------------------------------------------------------------
// Antenna dimensions, derived from the design frequency
// ---------------------------------------------------------------------------
#declare FreqGHz   = 2.4;
#declare Lambda    = 29.9792458 / FreqGHz;       // wavelength in cm
#declare DiscD     = 0.19 * Lambda;              // disc diameter
#declare ConeL     = 0.29 * Lambda;              // slant length (radius of the flat sector)
#declare HalfAng   = 30;                         // cone half-angle in degrees
#declare TanA      = tan(radians(HalfAng));
#declare ConeR     = ConeL * sin(radians(HalfAng));  // radius at the open end
#declare TubeR     = 0.20;                       // carrier tube, 4 mm outside diameter
#declare Sheet     = 0.03;                       // 0.3 mm copper sheet
#declare Gap       = 0.16;                       // gap between cone apex and disc
#declare SheetDY   = Sheet / sin(radians(HalfAng));  // sheet thickness measured along y

// ---------------------------------------------------------------------------
// Layout of the shelves (world coordinates)
// ---------------------------------------------------------------------------
#declare LowerTopY   = 0.0;      // top of the lower shelf, the access point stands here
#declare ShelfUnderY = 7.4;      // underside of the shelf carrying the antenna
#declare ShelfTopY   = 9.2;      // its top surface (18 mm board)
#declare ShelfFrontZ = -1.5;
#declare LowerFrontZ = -6.5;

#declare AntX = -2.6;            // antenna axis
#declare AntZ =  2.5;

#declare RimY  = ShelfTopY + 1.4;                    // open end of the cone
#declare TopY  = RimY + (ConeR - TubeR) / TanA;      // cone cut off where it meets the tube
#declare DiscY = TopY + Gap;

// ---------------------------------------------------------------------------
// Materials
// ---------------------------------------------------------------------------
#declare F_Copper = finish {
  diffuse 0.10 brilliance 3
  specular 1.2 roughness 0.003 metallic 1
  reflection { 0.55, 0.90 falloff 2 metallic 1 }
}
#declare F_CopperDull = finish {
  diffuse 0.30 brilliance 1.5
  specular 0.4 roughness 0.02 metallic 0.8
  reflection { 0.15, 0.40 metallic 1 }
}
// fine sanding scratches and the slight dents of hand-formed sheet
#declare N_Sheet = normal {
  average normal_map {
    [1 bumps 0.02 scale <0.004, 0.004, 0.2>]
    [1 bumps 0.10 scale 0.45]
  }
}
// polished copper with a few darker, slightly oxidised patches
#declare T_Copper = texture {
  pigment_pattern { bozo turbulence 0.5 octaves 3 scale 1.4 }
  texture_map {
    [0.00 pigment { rgb <0.95, 0.58, 0.40> } finish { F_Copper } normal { N_Sheet } ]
    [0.55 pigment { rgb <0.93, 0.54, 0.36> } finish { F_Copper } normal { N_Sheet } ]
    [1.00 pigment { rgb <0.76, 0.40, 0.26> } finish { F_CopperDull } normal { N_Sheet } ]
  }
}
// copper discoloured by the soldering iron along the seam
#declare T_CopperHeat = texture {
  pigment_pattern { bozo turbulence 0.8 scale 0.25 }
  texture_map {
    [0.0 pigment { rgb <0.80, 0.45, 0.30> } finish { F_Copper } normal { N_Sheet } ]
    [0.5 pigment { rgb <0.55, 0.30, 0.25> } finish { F_CopperDull } normal { N_Sheet } ]
    [1.0 pigment { rgb <0.45, 0.30, 0.35> } finish { F_CopperDull } normal { N_Sheet } ]
  }
}
#declare T_CopperCut = texture {      // freshly cut edge of the sheet
  pigment { rgb <1.0, 0.66, 0.48> }
  finish { F_Copper }
}
#declare T_Solder = texture {
  pigment { rgb <0.70, 0.70, 0.68> }
  finish { diffuse 0.35 specular 0.8 roughness 0.008 metallic 0.6
           reflection { 0.25, 0.45 metallic 0.5 } }
  normal { bumps 0.25 scale 0.04 }
}
#declare T_Gold = texture {
  pigment { rgb <0.90, 0.66, 0.28> }
  finish { diffuse 0.25 brilliance 2 specular 0.9 roughness 0.005 metallic 1
           reflection { 0.35, 0.75 metallic 1 } }
}
#declare T_Nickel = texture {
  pigment { rgb <0.72, 0.72, 0.70> }
  finish { diffuse 0.25 specular 0.8 roughness 0.006 metallic 1
           reflection { 0.35, 0.6 metallic 1 } }
}
#declare T_TinnedCable = texture {    // tin-plated outer conductor of the semi-rigid cable
  pigment { rgb <0.80, 0.80, 0.79> }
  finish { diffuse 0.25 brilliance 2 specular 0.9 roughness 0.004 metallic 1
           reflection { 0.40, 0.70 metallic 1 } }
  normal { bumps 0.05 scale <0.002, 0.2, 0.002> }
}
#declare T_PTFE = texture {
  pigment { rgb <0.90, 0.90, 0.87> }
  finish { diffuse 0.8 specular 0.2 roughness 0.05 }
}
#declare T_ApPlastic = texture {      // light grey, finely textured housing
  pigment { rgb <0.42, 0.43, 0.44> }
  finish { diffuse 0.75 specular 0.25 roughness 0.03 reflection 0.02 }
  normal { granite 0.08 scale 0.08 }
}
#declare T_ApDark = texture {
  pigment { rgb <0.025, 0.025, 0.028> }
  finish { diffuse 0.6 specular 0.3 roughness 0.02 }
}
#declare P_Shelf = pigment {           // dark stained oak veneer
  wood turbulence 0.05 octaves 3
  color_map {
    [0.0 rgb <0.060, 0.036, 0.022>]
    [0.6 rgb <0.075, 0.045, 0.028>]
    [1.0 rgb <0.040, 0.024, 0.015>]
  }
  scale <0.6, 0.6, 40> translate <0, 23, 11> rotate y*90
}
#declare N_Shelf = normal { wood 0.15 scale <0.6, 0.6, 40> translate <0, 23, 11> rotate y*90 }
#declare T_Shelf = texture {
  pigment { P_Shelf } normal { N_Shelf }
  finish { diffuse 0.8 specular 0.35 roughness 0.02 reflection { 0.02, 0.10 } }
}
// the same without the faint varnish reflection, where it would not show
#declare T_ShelfMatte = texture {
  pigment { P_Shelf } normal { N_Shelf }
  finish { diffuse 0.8 specular 0.35 roughness 0.02 }
}
#declare T_Led_Green = texture {
  pigment { rgb <0.3, 1.0, 0.35> } finish { emission 3 diffuse 0 }
}
#declare T_Led_Amber = texture {
  pigment { rgb <1.0, 0.55, 0.1> } finish { emission 3 diffuse 0 }
}
#declare T_Led_Blue = texture {
  pigment { rgb <0.25, 0.45, 1.0> } finish { emission 3 diffuse 0 }
}

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------
// hexagonal nut or connector body along +y, from 0 to H, corner radius RC,
// with chamfered corners
#macro Hex(RC, H)
  intersection {
    prism { linear_sweep linear_spline 0, H, 7,
      #for (I, 0, 5)
        <RC*cos(radians(60*I)), RC*sin(radians(60*I))>,
      #end
      <RC, 0>
    }
    cone { <0, -0.001, 0>, RC*0.92, <0, H + 0.001, 0>, RC*0.92 + 1.5*(H + 0.002) }
    cone { <0, H + 0.001, 0>, RC*0.92, <0, -0.001, 0>, RC*0.92 + 1.5*(H + 0.002) }
  }
#end

// threaded barrel along +y
#macro Thread(R, H)
  cylinder { <0, 0, 0>, <0, H, 0>, R
    normal { gradient y 0.9 triangle_wave scale 0.07 }
  }
#end

// ---------------------------------------------------------------------------
// The antenna (local coordinates: axis is the y axis)
// ---------------------------------------------------------------------------
#declare SeamAngle = 125;   // where the rolled sector's seam sits (seen from the camera)
#declare TabW      = 0.38;  // width of the soldered overlap tab
#declare TabTopY   = RimY + (ConeR - 0.62) / TanA;

// radius of the outer cone surface at height Y
#macro ConeRadius(Y) (ConeR - ((Y) - RimY) * TanA) #end

#declare Cone = difference {
  cone { <0, RimY, 0>, ConeR, <0, TopY, 0>, TubeR }
  cone { <0, RimY - SheetDY - 0.2, 0>, ConeR + 0.2*TanA,
         <0, TopY, 0>, TubeR - SheetDY*TanA }
  texture { T_Copper scale 1.3 }
}

// the overlapping tab of the rolled sector, lying on the outside of the cone
#declare SeamTab = intersection {
  difference {
    cone { <0, RimY - SheetDY, 0>, ConeR, <0, TopY - SheetDY, 0>, TubeR }
    cone { <0, RimY - SheetDY - 0.2, 0>, ConeR + 0.2*TanA, <0, TopY, 0>, TubeR - SheetDY*TanA }
    translate y*SheetDY
  }
  box { <0, RimY - 0.01, 0>, <ConeR + 1, TabTopY, TabW> }
  texture { T_CopperHeat }
  rotate y*SeamAngle
}

// solder fillet along the free edge of the tab, a little uneven
#declare SeamSolder = union {
  #declare N = 14;
  sphere_sweep {
    linear_spline N + 1,
    #for (I, 0, N)
      #local Yi = RimY + 0.05 + (TabTopY - RimY - 0.1) * I / N;
      #local Ri = ConeRadius(Yi) + Sheet*0.5;
      #local Zi = TabW;
      #local Xi = sqrt(max(Ri*Ri - Zi*Zi, 0.0001));
      <Xi, Yi, Zi - 0.01>, 0.040 + 0.014*sin(I*2.3) * (I > 0 & I < N)
    #end
  }
  // a few beads where the iron rested longer
  sphere { 0, 0.055 scale <1, 1.6, 1>
    translate <sqrt(pow(ConeRadius(RimY + 0.7), 2) - TabW*TabW), RimY + 0.7, TabW> }
  sphere { 0, 0.048 scale <1, 1.5, 1>
    translate <sqrt(pow(ConeRadius(RimY + 1.9), 2) - TabW*TabW), RimY + 1.9, TabW> }
  texture { T_Solder }
  rotate y*SeamAngle
}

// the disc: rolled sheet faces, a brighter freshly cut rim
#declare DiscT = Sheet*1.3;
#declare Disc = union {
  intersection {
    cylinder { <0, DiscY - 1, 0>, <0, DiscY + 1, 0>, DiscD/2 texture { T_CopperCut } }
    box { <-DiscD, DiscY, -DiscD>, <DiscD, DiscY + DiscT, DiscD>
      texture { T_Copper scale 1.1 rotate y*70 } }
    // cut with shears: the rim is not perfectly round
    #for (I, 0, 7)
      box { <-1, -1, -DiscD>, <1, 1, DiscD/2 - 0.012 - 0.008*mod(I*7, 3)>
            texture { T_CopperCut } translate y*DiscY rotate y*(I*45 + 13) }
    #end
  }
  // solder joint of the centre conductor on top of the disc
  sphere { 0, 0.16 scale <1, 0.35, 1> translate y*(DiscY + DiscT) texture { T_Solder } }
}

#declare Antenna = union {
  object { Disc }
  object { Cone }
  object { SeamTab }
  object { SeamSolder }
  // PTFE of the feed cable, reaching up to the disc
  cylinder { <0, TopY - 0.05, 0>, <0, DiscY + 0.001, 0>, 0.12 texture { T_PTFE } }
  // carrier tube, from below the shelf up to the apex of the cone
  cylinder { <0, ShelfUnderY - 0.55, 0>, <0, TopY, 0>, TubeR
    texture { T_Copper scale <0.3, 3, 0.3> } }
  // solder fillet between cone apex and tube
  torus { TubeR + 0.01, 0.045 translate y*(TopY - 0.02) texture { T_Solder } }
  // fitting on top of the shelf: washer and nut
  cylinder { <0, ShelfTopY, 0>, <0, ShelfTopY + 0.08, 0>, 0.62 texture { T_Nickel } }
  object { Hex(0.48, 0.32) translate y*(ShelfTopY + 0.08) texture { T_Nickel } }
  // the same below the shelf
  cylinder { <0, ShelfUnderY - 0.08, 0>, <0, ShelfUnderY, 0>, 0.62 texture { T_Nickel } }
  object { Hex(0.48, 0.32) translate y*(ShelfUnderY - 0.40) texture { T_Nickel } }
  // SMA jack at the lower end of the tube
  cylinder { <0, ShelfUnderY - 0.85, 0>, <0, ShelfUnderY - 0.52, 0>, 0.26 texture { T_Gold } }
  object { Thread(0.31, 0.45) translate y*(ShelfUnderY - 1.30) texture { T_Gold } }
}

// ---------------------------------------------------------------------------
// Below the shelf: semi-rigid cable and the access point.
// Built in a frame that turns with the access point: the cable runs straight
// down from the antenna's connector, bends through 90 degrees and continues
// along +z into the access point's antenna socket.
// ---------------------------------------------------------------------------
#declare ApYaw   = 52;          // rotation of the whole group about the antenna axis
#declare CabR    = 0.11;        // 2.2 mm semi-rigid cable
#declare SockY   = 1.55;        // height of the antenna socket
#declare BendR   = 0.85;
#declare PlugTopY  = ShelfUnderY - 1.22;  // top of the upper cable plug's coupling nut
#declare SleeveBot = PlugTopY - 0.55 - 0.48;
#declare HorizEnd  = BendR + 0.55;        // end of the straight run, start of the plug
#declare PanelZ    = HorizEnd + 0.48 + 0.55 + 0.16 + 0.20;
#declare ApW     = 10.6;
#declare ApD     = 7.4;
#declare ApRight = 2.0;         // socket sits 2 cm from the right end of the rear panel
#declare ApBot   = LowerTopY + 0.30;
#declare ApTop   = ApBot + 2.6;

#declare SemiRigid = union {
  // plug at the antenna end
  object { Hex(0.46, 0.55) translate y*(PlugTopY - 0.55) texture { T_Gold } }
  cylinder { <0, SleeveBot, 0>, <0, PlugTopY - 0.55, 0>, 0.20 texture { T_Gold } }
  cylinder { <0, SleeveBot - 0.02, 0>, <0, SleeveBot + 0.04, 0>, 0.15 texture { T_Solder } }
  // the cable itself
  cylinder { <0, SleeveBot, 0>, <0, SockY + BendR, 0>, CabR }
  intersection {
    torus { BendR, CabR rotate z*90 }
    box { <-1, -BendR - 1, -BendR - 1>, <1, 0, 0> }
    translate <0, SockY + BendR, BendR>
  }
  cylinder { <0, SockY, BendR>, <0, SockY, HorizEnd>, CabR }
  // plug at the access point end
  cylinder { <0, SockY, HorizEnd - 0.04>, <0, SockY, HorizEnd + 0.02>, 0.15 texture { T_Solder } }
  cylinder { <0, SockY, HorizEnd>, <0, SockY, HorizEnd + 0.48>, 0.20 texture { T_Gold } }
  object { Hex(0.46, 0.55) rotate x*90 translate <0, SockY, HorizEnd + 0.48> texture { T_Gold } }
  texture { T_TinnedCable }
}

// text printed on the rear panel
#macro PanelText(S, X, Y, H)
  text { ttf "cyrvetic.ttf" S 0.01, 0
    scale H translate <X, Y, PanelZ - 0.004>
    pigment { rgb 0.85 } finish { diffuse 0.8 }
  }
#end

#declare ApX1 = ApRight;
#declare ApX0 = ApRight - ApW;

#declare AccessPoint = union {
  difference {
    object { Round_Box(<ApX0, ApBot, PanelZ>, <ApX1, ApTop, PanelZ + ApD>, 0.45, 0) }
    // vent slots in the top
    #for (I, 0, 15)
      box { <ApX0 + 1.4 + I*0.48, ApTop - 0.25, PanelZ + 1.0>,
            <ApX0 + 1.4 + I*0.48 + 0.2, ApTop + 1, PanelZ + 3.4> }
    #end
    // port openings
    box { <-2.85, SockY - 0.62, PanelZ - 1>, <-1.3, SockY + 0.62, PanelZ + 1.5> }   // LAN 1
    box { <-4.7, SockY - 0.62, PanelZ - 1>, <-3.15, SockY + 0.62, PanelZ + 1.5> }   // LAN 2
    cylinder { <-5.9, SockY - 0.1, PanelZ - 1>, <-5.9, SockY - 0.1, PanelZ + 1.2>, 0.42 }  // DC jack
    cylinder { <-7.1, SockY - 0.2, PanelZ - 1>, <-7.1, SockY - 0.2, PanelZ + 0.5>, 0.07 } // reset
    texture { T_ApPlastic }
  }
  // dark inside of the ports
  box { <-4.7, SockY - 0.62, PanelZ + 1.2>, <-1.3, SockY + 0.62, PanelZ + 1.5> texture { T_ApDark } }
  box { <-3.15, SockY - 0.62, PanelZ>, <-2.85, SockY + 0.62, PanelZ + 1.5> texture { T_ApPlastic } }
  // contact fingers of the empty LAN port
  #for (I, 0, 7)
    box { <-4.55 + I*0.15, SockY + 0.25, PanelZ + 0.5>, <-4.50 + I*0.15, SockY + 0.45, PanelZ + 1.2>
          texture { T_Gold } }
  #end
  box { <-4.65, SockY + 0.45, PanelZ + 0.2>, <-3.2, SockY + 0.62, PanelZ + 1.2> texture { T_ApDark } }
  cylinder { <-5.9, SockY - 0.1, PanelZ + 1.0>, <-5.9, SockY - 0.1, PanelZ + 1.2>, 0.42 texture { T_ApDark } }
  cylinder { <-5.9, SockY - 0.1, PanelZ + 0.3>, <-5.9, SockY - 0.1, PanelZ + 1.1>, 0.09 texture { T_Nickel } }
  cylinder { <-7.1, SockY - 0.2, PanelZ + 0.4>, <-7.1, SockY - 0.2, PanelZ + 0.5>, 0.07 texture { T_ApDark } }
  // port LEDs
  box { <-2.75, SockY + 0.68, PanelZ - 0.01>, <-2.5, SockY + 0.8, PanelZ + 0.1> texture { T_Led_Green } }
  box { <-1.65, SockY + 0.68, PanelZ - 0.01>, <-1.4, SockY + 0.8, PanelZ + 0.1> texture { T_Led_Amber } }
  box { <-4.6, SockY + 0.68, PanelZ - 0.01>, <-4.35, SockY + 0.8, PanelZ + 0.1> texture { T_ApDark } }
  box { <-3.5, SockY + 0.68, PanelZ - 0.01>, <-3.25, SockY + 0.8, PanelZ + 0.1> texture { T_ApDark } }
  // antenna socket: flange nut and the gold threaded barrel
  object { Hex(0.46, 0.2) rotate x*-90 translate <0, SockY, PanelZ> texture { T_Gold } }
  object { Thread(0.32, 0.36) rotate x*-90 translate <0, SockY, PanelZ - 0.2> texture { T_Gold } }
  // printing on the rear panel
  PanelText("ANT", -0.42, ApBot + 0.22, 0.26)
  PanelText("LAN", -2.55, ApBot + 0.22, 0.24)
  PanelText("WAN", -4.40, ApBot + 0.22, 0.24)
  PanelText("DC 12V", -6.55, ApBot + 0.22, 0.22)
  PanelText("RST", -7.40, SockY + 0.35, 0.2)
  // status LEDs near the front edge of the top
  #for (I, 0, 4)
    sphere { 0, 0.07 scale <1, 0.4, 1> translate <ApX0 + 2.4 + I*0.9, ApTop - 0.01, PanelZ + ApD - 0.9>
      texture { #if (I = 4) T_Led_Amber #else #if (I = 0) T_Led_Blue #else T_Led_Green #end #end } }
  #end
  // rubber feet
  #for (Fx, 0, 1)
    #for (Fz, 0, 1)
      cylinder { <ApX0 + 1 + Fx*(ApW - 2), LowerTopY, PanelZ + 1 + Fz*(ApD - 2)>,
                 <ApX0 + 1 + Fx*(ApW - 2), ApBot + 0.05, PanelZ + 1 + Fz*(ApD - 2)>, 0.45
                 texture { T_ApDark } }
    #end
  #end
}

// plugs in LAN and DC jack (access point frame)
#declare T_BluePvc = texture {
  pigment { rgb <0.04, 0.16, 0.55> }
  finish { diffuse 0.7 specular 0.35 roughness 0.02 }
}
#declare T_BlackPvc = texture {
  pigment { rgb <0.018, 0.018, 0.02> }
  finish { diffuse 0.7 specular 0.4 roughness 0.02 }
}
#declare LanX = -2.08;
#declare DcX  = -5.9;
#declare Plugs = union {
  // RJ45 plug: clear body with the gold contacts showing, blue boot
  box { <LanX - 0.66, SockY - 0.46, PanelZ - 0.9>, <LanX + 0.66, SockY + 0.40, PanelZ + 0.6>
    texture { pigment { rgbf <0.85, 0.88, 0.95, 0.6> }
              finish { diffuse 0.4 specular 0.6 roughness 0.01 reflection 0.05 } }
    interior { ior 1.45 } }
  box { <LanX - 0.52, SockY - 0.36, PanelZ - 0.85>, <LanX + 0.52, SockY + 0.28, PanelZ - 0.05> texture { T_ApDark } }
  #for (I, 0, 7)
    box { <LanX - 0.46 + I*0.12, SockY - 0.46, PanelZ - 0.6>, <LanX - 0.41 + I*0.12, SockY - 0.38, PanelZ - 0.05>
      texture { T_Gold } }
  #end
  cone { <LanX, SockY - 0.02, PanelZ - 0.9>, 0.55, <LanX, SockY - 0.05, PanelZ - 2.1>, 0.34
    scale <1, 0.85, 1> texture { T_BluePvc } }
  // DC plug and strain relief
  cylinder { <DcX, SockY - 0.1, PanelZ + 0.9>, <DcX, SockY - 0.1, PanelZ - 0.9>, 0.40 texture { T_BlackPvc } }
  cone { <DcX, SockY - 0.1, PanelZ - 0.9>, 0.34, <DcX, SockY - 0.1, PanelZ - 2.0>, 0.2 texture { T_BlackPvc } }
}

#declare LowerGroup = union {
  object { SemiRigid }
  object { AccessPoint }
  object { Plugs }
  rotate y*ApYaw
}

// position of a point of the access point frame in the world
#macro ApToWorld(P) (vrotate(P, y*ApYaw) + <AntX, 0, AntZ>) #end

// the cables leave the rear panel, drop onto the shelf and run off to the left
#declare LanOut = ApToWorld(<LanX, SockY - 0.05, PanelZ - 2.0>);
#declare LanDir = vnormalize(ApToWorld(<LanX, SockY - 0.05, PanelZ - 3.0>) - LanOut);
#declare DcOut  = ApToWorld(<DcX, SockY - 0.1, PanelZ - 1.9>);
#declare DcDir  = vnormalize(ApToWorld(<DcX, SockY - 0.1, PanelZ - 2.9>) - DcOut);
// point on a Catmull-Rom curve through the points of array A, T from 0 to
// dimension_size(A) - 3 (the first and last point only set the end tangents)
#macro CurvePoint(A, T)
  #local K = min(floor(T), dimension_size(A, 1) - 4);
  #local U = T - K;
  #local P0 = A[K]; #local P1 = A[K + 1]; #local P2 = A[K + 2]; #local P3 = A[K + 3];
  (0.5 * (2*P1 + (P2 - P0)*U + (2*P0 - 5*P1 + 4*P2 - P3)*U*U + (3*P1 - P0 - 3*P2 + P3)*U*U*U))
#end

// a flexible cable of radius R along the points of array A, built from short
// cylinders (much quicker to trace than a sphere_sweep)
#macro CableAlong(A, R, N)
  union {
    #local T1 = dimension_size(A, 1) - 3;
    #local Q0 = CurvePoint(A, 0);
    sphere { Q0, R }
    #for (I, 1, N)
      #local Q1 = CurvePoint(A, T1 * I / N);
      cylinder { Q0, Q1, R }
      sphere { Q1, R }
      #local Q0 = Q1;
    #end
  }
#end

#declare LanPath = array[8] {
  LanOut - LanDir*1.0,
  LanOut,
  LanOut + LanDir*1.4 - y*0.4,
  <LanOut.x - 3.5, LowerTopY + 0.42, LanOut.z - 3.4>,
  <LanOut.x - 6.5, LowerTopY + 0.30, LanOut.z - 3.2>,
  <LanOut.x - 11,  LowerTopY + 0.30, LanOut.z - 1.5>,
  <LanOut.x - 20,  LowerTopY + 0.30, LanOut.z + 2.0>,
  <LanOut.x - 30,  LowerTopY + 0.30, LanOut.z + 6.0>
}
#declare DcPath = array[8] {
  DcOut - DcDir*1.0,
  DcOut,
  DcOut + DcDir*1.0 - y*0.5,
  <DcOut.x - 2.2, LowerTopY + 0.18, DcOut.z - 1.2>,
  <DcOut.x - 4.5, LowerTopY + 0.18, DcOut.z - 1.0>,
  <DcOut.x - 9.0, LowerTopY + 0.18, DcOut.z + 1.0>,
  <DcOut.x - 18,  LowerTopY + 0.18, DcOut.z + 3.5>,
  <DcOut.x - 30,  LowerTopY + 0.18, DcOut.z + 5.0>
}
#declare Cables = union {
  object { CableAlong(LanPath, 0.30, 60) texture { T_BluePvc } }
  object { CableAlong(DcPath, 0.17, 60) texture { T_BlackPvc } }
}

// ---------------------------------------------------------------------------
// The shelves
// ---------------------------------------------------------------------------
#declare Shelves = union {
  difference {
    object { Round_Box(<-45, ShelfUnderY, ShelfFrontZ>, <45, ShelfTopY, 30>, 0.25, 0) }
    cylinder { <AntX, ShelfUnderY - 1, AntZ>, <AntX, ShelfTopY + 1, AntZ>, TubeR + 0.03 }
    texture { T_ShelfMatte }
  }
  object { Round_Box(<-45, LowerTopY - 1.8, LowerFrontZ>, <45, LowerTopY, 30>, 0.25, 0) texture { T_Shelf } }
  // side panel on the left
  box { <-46.8, LowerTopY - 30, LowerFrontZ>, <-45, ShelfTopY + 40, 30> texture { T_ShelfMatte } }
}

// ---------------------------------------------------------------------------
// The office behind the shelf (all of it well out of focus)
// ---------------------------------------------------------------------------
#declare T_Wall = texture { pigment { rgb <0.62, 0.56, 0.47> } finish { diffuse 0.8 } }
#declare T_Ceiling = texture { pigment { rgb 0.32 } finish { diffuse 0.8 } }
#declare T_Carpet = texture { pigment { granite color_map { [0 rgb 0.10][1 rgb 0.16] } scale 2 } }
#declare T_DeskTop = texture { pigment { rgb <0.55, 0.45, 0.33> } finish { diffuse 0.7 specular 0.2 } }
#declare T_OfficeGrey = texture { pigment { rgb 0.55 } finish { diffuse 0.7 specular 0.3 roughness 0.03 } }
#declare T_OfficeBlack = texture { pigment { rgb 0.02 } finish { diffuse 0.6 specular 0.4 roughness 0.02 } }

#declare FloorY = LowerTopY - 95;
#declare CeilY  = FloorY + 280;

#declare Room = union {
  plane { y, FloorY texture { T_Carpet } }
  plane { -y, -CeilY texture { T_Ceiling } }
  plane { -z, -340 texture { T_Wall } }
  plane { x, -260 texture { T_Wall } }
  plane { -x, -260 texture { T_Wall } }
  plane { z, -300 texture { T_Wall } }
  // window in the left wall
  box { <-260.5, FloorY + 95, 60>, <-259, FloorY + 240, 220>
    texture { pigment { rgb <0.85, 0.92, 1.0> } finish { emission 1.6 diffuse 0 } } }
}

// ceiling light panels (bright surfaces for the reflections; the actual
// light comes from the area lights below)
#macro CeilingPanel(X, Z)
  box { <X - 30, CeilY - 2, Z - 30>, <X + 30, CeilY - 0.5, Z + 30>
    texture { pigment { rgb <1.0, 0.90, 0.76> } finish { emission 4 diffuse 0 } }
    no_shadow
  }
#end

#declare DeskY = FloorY + 75;

// one row of binders standing on a board at height Y, from X0 to X1, spines
// facing the camera at depth Z
#macro Binders(X0, X1, Y, Z, Hgt, Seed)
  #local R = seed(Seed);
  #local BX = X0;
  #while (BX < X1)
    #local BW = 4.5 + 3.5*rand(R);
    #local C = rand(R);
    #local Hb = Hgt * (0.9 + 0.1*rand(R));
    box { <BX, Y, Z>, <BX + BW - 0.3, Y + Hb, Z + 28>
      texture {
        pigment { rgb
          #if (C < 0.30) <0.04, 0.07, 0.20>
          #else #if (C < 0.42) <0.28, 0.05, 0.04>
          #else #if (C < 0.72) <0.025, 0.025, 0.03>
          #else #if (C < 0.92) <0.40, 0.40, 0.38>
          #else <0.45, 0.33, 0.07> #end #end #end #end }
        finish { diffuse 0.7 specular 0.3 roughness 0.02 } } }
    // spine label and finger hole
    box { <BX + 0.9, Y + Hb*(0.58 + 0.1*rand(R)), Z - 0.05>, <BX + BW - 1.2, Y + Hb*0.8, Z>
      texture { pigment { rgb 0.55 } } }
    cylinder { <BX + BW/2 - 0.15, Y + Hb*0.25, Z - 0.05>, <BX + BW/2 - 0.15, Y + Hb*0.25, Z + 0.5>, 1.1
      texture { T_OfficeBlack } }
    #local BX = BX + BW;
  #end
#end

#declare Office = union {
  // desk across the room
  box { <-150, DeskY - 3, 140>, <150, DeskY, 215> texture { T_DeskTop } }
  box { <-148, FloorY, 142>, <-144, DeskY - 3, 213> texture { T_OfficeGrey } }
  box { <144, FloorY, 142>, <148, DeskY - 3, 213> texture { T_OfficeGrey } }

  // monitor on the right, only its left part is in the picture
  union {
    box { <-28, -17, -1.5>, <28, 17, 1.5> texture { T_OfficeBlack } }
    box { <-26.5, -15.5, -1.6>, <26.5, 15.5, -1.5>
      texture { pigment { gradient y color_map {
                  [0.00 rgb <0.55, 0.62, 0.75>] [0.10 rgb <0.55, 0.62, 0.75>]
                  [0.10 rgb <0.80, 0.82, 0.86>] [1.00 rgb <0.80, 0.82, 0.86>] }
                  scale 31 translate y*-15.5 }
                finish { emission 0.8 diffuse 0 } } }
    box { <-4, -30, 2>, <4, -17, 5> texture { T_OfficeBlack } }
    box { <-11, -31, -4>, <11, -30, 10> texture { T_OfficeBlack } }
    rotate y*-28 translate <108, DeskY + 31, 175>
  }
  // PC tower next to it
  union {
    box { <0, 0, 0>, <19, 42, 44> texture { T_OfficeBlack } }
    sphere { <3, 38, -0.1>, 0.5 texture { T_Led_Blue } }
    box { <3, 30, -0.2>, <16, 31.5, 0> texture { T_OfficeGrey } }
    rotate y*-10 translate <52, DeskY, 160>
  }
  // laser printer left of the PC
  union {
    box { <0, 0, 0>, <42, 24, 38>
      texture { pigment { rgb <0.80, 0.80, 0.78> } finish { diffuse 0.7 specular 0.3 roughness 0.02 } } }
    box { <4, 24, 18>, <38, 25.5, 36> texture { T_OfficeBlack } }
    box { <4, 12, -0.2>, <38, 13, 0> texture { T_OfficeBlack } }
    box { <6, 13, -8>, <36, 13.6, 2> texture { pigment { rgb 0.95 } } }
    box { <30, 18, -0.2>, <38, 22, 0> texture { pigment { rgb 0.25 } } }
    sphere { <31, 20, -0.3>, 0.35 texture { T_Led_Green } }
    rotate y*12 translate <-4, DeskY, 182>
  }
  // a small plant
  union {
    cylinder { <0, 0, 0>, <0, 14, 0>, 7 texture { pigment { rgb <0.50, 0.24, 0.12> } } }
    #declare R = seed(3);
    #for (I, 0, 24)
      sphere { 0, 4 + 2*rand(R) translate <10*(rand(R) - 0.5), 17 + 14*rand(R), 10*(rand(R) - 0.5)>
        texture { pigment { rgb <0.06, 0.18 + 0.08*rand(R), 0.04> } finish { diffuse 0.7 specular 0.2 } } }
    #end
    translate <-20, DeskY, 185>
  }

  // dark grey bookcase full of binders against the back wall
  union {
    box { <-100, FloorY, 300>, <170, FloorY + 200, 302> texture { T_OfficeBlack } }
    #for (I, 0, 4)
      box { <-100, FloorY + 8 + I*38, 268>, <170, FloorY + 10 + I*38, 302>
        texture { pigment { rgb 0.16 } finish { diffuse 0.7 specular 0.2 } } }
    #end
    box { <-102, FloorY, 268>, <-100, FloorY + 200, 302> texture { pigment { rgb 0.16 } } }
    box { <170, FloorY, 268>, <172, FloorY + 200, 302> texture { pigment { rgb 0.16 } } }
    #for (I, 1, 4)
      Binders(-99, 168, FloorY + 10 + I*38, 272, 31, 11 + I)
    #end
  }
  // wall calendar on the right
  box { <195, DeskY + 60, 339>, <235, DeskY + 110, 340>
    texture { pigment { gradient y color_map { [0 rgb 0.85][0.6 rgb 0.85][0.6 rgb <0.3, 0.45, 0.6>][1 rgb <0.3, 0.45, 0.6>] }
              scale 50 translate y*(DeskY + 60) } } }

  // binders standing further back on the antenna's shelf
  Binders(-44, -22, ShelfTopY, 4, 31, 5)
}

// ---------------------------------------------------------------------------
// Lights: warm ceiling panels and a soft desk lamp from the front left; the
// window and the fill under the shelf come from radiosity.
// The area lights use few jittered samples: the focal blur samples every
// pixel many times anyway, which smooths the penumbrae.
// ---------------------------------------------------------------------------
#if (Final)
  #declare AL = 2;
#else
  #declare AL = 3;
#end

#declare LampPos = <AntX - 55, ShelfTopY + 45, AntZ - 50>;
light_source {
  LampPos
  color rgb <1.0, 0.84, 0.66> * 1.5
  area_light x*22, z*22, AL, AL jitter circular orient
  fade_distance 80 fade_power 2
}
// the lamp's diffuser, for the reflections on the copper
disc { LampPos + y*2, -y, 12
  texture { pigment { rgb <1.0, 0.85, 0.68> } finish { emission 2.5 diffuse 0 } } no_shadow }

// Soft: an area light (used for the panels near the antenna, whose shadows
// show); the ones far back only light the blurred background and get by
// with a point light.
#macro CeilingLight(X, Z, I, Soft)
  light_source {
    <X, CeilY - 3, Z>
    color rgb <1.0, 0.88, 0.72> * I
    #if (Soft)
      area_light x*55, z*55, AL, AL jitter circular orient
    #end
    fade_distance 200 fade_power 2
  }
  CeilingPanel(X, Z)
#end
// the two panels nearest to the antenna show up as bright streaks on the cone
CeilingLight(AntX - 60, AntZ - 45, 1.0, 1)
CeilingLight(AntX + 65, AntZ + 35, 1.2, 1)
CeilingLight(AntX + 110, AntZ + 230, 0.8, 0)
CeilingLight(AntX - 90, AntZ + 200, 0.8, 0)

#if (!Final)
// without radiosity: some fill under the shelf
light_source {
  <AntX - 25, LowerTopY + 6, AntZ - 45>
  color rgb <1.0, 0.86, 0.7> * 0.35
  fade_distance 50 fade_power 2
  shadowless
}
#end

// ---------------------------------------------------------------------------
// Camera: close up, a little below the shelf so the connector under it shows
// ---------------------------------------------------------------------------
#declare CamPos = <AntX - 11, 6.8, AntZ - 40>;
#declare LookAt = <AntX + 0.2, 7.0, AntZ>;
camera {
  perspective
  location CamPos
  look_at  LookAt
  right    x*image_width/image_height
  angle    34.5
  #if (Final)
    aperture 1.5
    blur_samples 5, 20
    confidence 0.9
    variance 1/128
    focal_point <AntX, RimY + 0.8, AntZ - 0.4>
  #end
}

// Lens vignetting: a dark, mostly clear screen just in front of the lens.
// Being so close to the camera it is completely out of focus, which turns
// it into a smooth fall-off towards the corners.
#if (Final)
  #declare ViewDir = vnormalize(LookAt - CamPos);
  disc { <0, 0, 0>, z, 20
    texture {
      pigment { cylindrical
        color_map {
          [0.00 rgbt <0.02, 0.015, 0.01, 0.45>]
          [0.60 rgbt <0.02, 0.015, 0.01, 1.00>]
          [1.00 rgbt <0.02, 0.015, 0.01, 1.00>]
        }
        rotate x*90 scale 1.2
      }
      finish { ambient 0 diffuse 0 }
    }
    no_shadow no_reflection no_radiosity
    translate z*2.2
    Reorient_Trans(z, ViewDir)
    translate CamPos
  }
#end

// ---------------------------------------------------------------------------
// Scene
// ---------------------------------------------------------------------------
object { Antenna translate <AntX, 0, AntZ> }
object { LowerGroup translate <AntX, 0, AntZ> }
object { Cables }
object { Shelves }
object { Room }
object { Office }
