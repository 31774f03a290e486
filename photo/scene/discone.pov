// Discone antenna made from copper sheet, standing on an office shelf.
// This is the picture shown in the program's photo window.
//
// Units are centimetres, y points up, the camera looks roughly along +z.
// Render with photo/render.sh; for a quick preview add  Declare=Draft=1
// to the povray command line (no radiosity, no focal blur).

#version 3.7;

#include "shapes.inc"

#ifdef (Draft)
  #declare Final = 0;
#else
  #declare Final = 1;
#end

global_settings {
  assumed_gamma 1.0
  max_trace_level 10
  adc_bailout 0.005
  #if (Final)
  radiosity {
    pretrace_start 0.08
    pretrace_end   0.01
    count 70
    nearest_count 6
    error_bound 1.2
    recursion_limit 1
    low_error_factor 0.6
    gray_threshold 0.0
    minimum_reuse 0.015
    brightness 1.0
    adc_bailout 0.01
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
  diffuse 0.22 brilliance 2.5
  specular 0.9 roughness 0.004 metallic 0.9
  reflection { 0.30, 0.80 falloff 1.6 metallic 1 }
}
#declare F_CopperDull = finish {
  diffuse 0.40 brilliance 1.5
  specular 0.35 roughness 0.03 metallic 0.8
  reflection { 0.08, 0.30 metallic 1 }
}
// polished copper with a few darker, slightly oxidised patches and fine
// sanding scratches that break up the reflections a little
#declare T_Copper = texture {
  pigment_pattern { bozo turbulence 0.6 scale 0.9 }
  texture_map {
    [0.00 pigment { rgb <0.95, 0.58, 0.40> } finish { F_Copper }
          normal { bumps 0.04 scale <0.004, 0.004, 0.2> } ]
    [0.62 pigment { rgb <0.92, 0.54, 0.36> } finish { F_Copper }
          normal { bumps 0.04 scale <0.004, 0.004, 0.2> } ]
    [0.86 pigment { rgb <0.72, 0.38, 0.24> } finish { F_CopperDull }
          normal { bumps 0.06 scale 0.01 } ]
    [1.00 pigment { rgb <0.50, 0.27, 0.17> } finish { F_CopperDull }
          normal { bumps 0.08 scale 0.01 } ]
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
#declare T_Shelf = texture {          // dark stained oak veneer
  pigment {
    wood turbulence 0.05 octaves 3
    color_map {
      [0.0 rgb <0.060, 0.036, 0.022>]
      [0.6 rgb <0.075, 0.045, 0.028>]
      [1.0 rgb <0.040, 0.024, 0.015>]
    }
    scale <0.6, 0.6, 40> translate <0, 23, 11> rotate y*90
  }
  finish { diffuse 0.8 specular 0.35 roughness 0.02 reflection { 0.02, 0.10 } }
  normal { wood 0.15 scale <0.6, 0.6, 40> translate <0, 23, 11> rotate y*90 }
}
#declare T_ShelfEdge = texture {      // edge banding of the shelf
  pigment { rgb <0.045, 0.030, 0.020> }
  finish { diffuse 0.8 specular 0.3 roughness 0.03 reflection 0.03 }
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
      #for (I, 0, 6)
        #if (I > 0) , #end <RC*cos(radians(60*I)), RC*sin(radians(60*I))>
      #end
    }
    cone { <0, -0.001, 0>, RC*0.93, <0, H*0.5, 0>, RC*1.5 }
    cone { <0, H+0.001, 0>, RC*0.93, <0, H*0.5, 0>, RC*1.5 }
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
  texture { T_Copper scale 1.3 rotate y*40 }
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
      <Xi, Yi, Zi - 0.01>, 0.030 + 0.012*sin(I*2.3) * (I > 0 & I < N)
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

#declare Disc = union {
  difference {
    cylinder { <0, DiscY, 0>, <0, DiscY + Sheet*1.3, 0>, DiscD/2 }
    // the sheet was cut with shears: the rim is not perfectly round
    #for (I, 0, 7)
      box { <-1, -1, DiscD/2 - 0.012 - 0.008*mod(I*7, 3)>, <1, 1, DiscD>
            translate y*DiscY rotate y*(I*45 + 13) }
    #end
    texture { T_Copper scale 1.1 rotate y*70 }
  }
  cylinder { <0, DiscY - 0.001, 0>, <0, DiscY + Sheet*1.3 + 0.001, 0>, DiscD/2 - 0.004
    inverse texture { T_CopperCut } }
  // solder joint of the centre conductor on top of the disc
  sphere { 0, 0.16 scale <1, 0.35, 1> translate y*(DiscY + Sheet*1.3) texture { T_Solder } }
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
  // solder ring where the tube sits inside the cone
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
#declare Cables = union {
  sphere_sweep {
    cubic_spline 8,
    LanOut - LanDir*1.0, 0.30,
    LanOut, 0.30,
    LanOut + LanDir*1.4 - y*0.4, 0.30,
    <LanOut.x - 3.5, LowerTopY + 0.42, LanOut.z - 3.4>, 0.30,
    <LanOut.x - 6.5, LowerTopY + 0.30, LanOut.z - 3.2>, 0.30,
    <LanOut.x - 11, LowerTopY + 0.30, LanOut.z - 1.5>, 0.30,
    <LanOut.x - 20, LowerTopY + 0.30, LanOut.z + 2.0>, 0.30,
    <LanOut.x - 30, LowerTopY + 0.30, LanOut.z + 6.0>, 0.30
    texture { T_BluePvc }
  }
  sphere_sweep {
    cubic_spline 8,
    DcOut - DcDir*1.0, 0.17,
    DcOut, 0.17,
    DcOut + DcDir*1.0 - y*0.5, 0.17,
    <DcOut.x - 2.2, LowerTopY + 0.18, DcOut.z - 1.2>, 0.17,
    <DcOut.x - 4.5, LowerTopY + 0.18, DcOut.z - 1.0>, 0.17,
    <DcOut.x - 9.0, LowerTopY + 0.18, DcOut.z + 1.0>, 0.17,
    <DcOut.x - 18, LowerTopY + 0.18, DcOut.z + 3.5>, 0.17,
    <DcOut.x - 30, LowerTopY + 0.18, DcOut.z + 5.0>, 0.17
    texture { T_BlackPvc }
  }
}

// ---------------------------------------------------------------------------
// The shelves
// ---------------------------------------------------------------------------
#declare Shelves = union {
  difference {
    box { <-45, ShelfUnderY, ShelfFrontZ>, <45, ShelfTopY, 30> texture { T_Shelf } }
    cylinder { <AntX, ShelfUnderY - 1, AntZ>, <AntX, ShelfTopY + 1, AntZ>, TubeR + 0.03 }
  }
  box { <-45, ShelfUnderY + 0.02, ShelfFrontZ - 0.05>, <45, ShelfTopY - 0.02, ShelfFrontZ + 0.1>
    texture { T_ShelfEdge } }
  box { <-45, LowerTopY - 1.8, LowerFrontZ>, <45, LowerTopY, 30> texture { T_Shelf } }
  box { <-45, LowerTopY - 1.78, LowerFrontZ - 0.05>, <45, LowerTopY - 0.02, LowerFrontZ + 0.1>
    texture { T_ShelfEdge } }
  // side panel on the left
  box { <-46.8, LowerTopY - 30, LowerFrontZ>, <-45, ShelfTopY + 40, 30> texture { T_Shelf } }
}

// ---------------------------------------------------------------------------
// The office behind the shelf (all of it well out of focus)
// ---------------------------------------------------------------------------
#declare T_Wall = texture { pigment { rgb <0.62, 0.56, 0.47> } finish { diffuse 0.8 } }
#declare T_Ceiling = texture { pigment { rgb 0.75 } finish { diffuse 0.8 } }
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
#declare Office = union {
  // desk across the room
  box { <-130, DeskY - 3, 150>, <140, DeskY, 230> texture { T_DeskTop } }
  box { <-128, FloorY, 152>, <-124, DeskY - 3, 228> texture { T_OfficeGrey } }
  box { <134, FloorY, 152>, <138, DeskY - 3, 228> texture { T_OfficeGrey } }
  // monitor (right of the antenna), screen showing a bright document
  union {
    box { <-28, -17, -1.5>, <28, 17, 1.5> texture { T_OfficeBlack } }
    box { <-26.5, -15.5, -1.6>, <26.5, 15.5, -1.5>
      texture { pigment { gradient y color_map {
                  [0.00 rgb <0.75, 0.80, 0.90>] [0.12 rgb <0.75, 0.80, 0.90>]
                  [0.12 rgb <0.95, 0.96, 0.98>] [1.00 rgb <0.95, 0.96, 0.98>] }
                  scale 31 translate y*-15.5 }
                finish { emission 1.1 diffuse 0 } } }
    box { <-4, -30, 2>, <4, -17, 5> texture { T_OfficeBlack } }
    box { <-11, -31, -4>, <11, -30, 10> texture { T_OfficeBlack } }
    rotate y*-12 translate <38, DeskY + 31, 190>
  }
  // second monitor, only its edge shows
  union {
    box { <-28, -17, -1.5>, <28, 17, 1.5> texture { T_OfficeBlack } }
    box { <-26.5, -15.5, -1.6>, <26.5, 15.5, -1.5>
      texture { pigment { rgb <0.55, 0.62, 0.78> } finish { emission 0.9 diffuse 0 } } }
    box { <-4, -30, 2>, <4, -17, 5> texture { T_OfficeBlack } }
    rotate y*25 translate <-32, DeskY + 31, 200>
  }
  // PC tower on the desk
  union {
    box { <0, 0, 0>, <19, 42, 44> texture { T_OfficeBlack } }
    sphere { <3, 38, -0.1>, 0.4 texture { T_Led_Blue } }
    box { <3, 30, -0.2>, <16, 31.5, 0> texture { T_OfficeGrey } }
    translate <-95, DeskY, 165>
  }
  // printer on a low cabinet to the right
  union {
    box { <0, 0, 0>, <60, FloorY + 70 - FloorY, 45> texture { T_OfficeGrey } }
    box { <5, 70, 3>, <50, 92, 42>
      texture { pigment { rgb <0.82, 0.82, 0.80> } finish { diffuse 0.7 specular 0.3 } } }
    box { <10, 92, 20>, <45, 93.5, 40> texture { T_OfficeBlack } }
    box { <10, 80, 1>, <45, 81, 3> texture { T_OfficeBlack } }
    box { <12, 81, -6>, <40, 82, 3> texture { pigment { rgb 0.95 } } }
    translate <75, FloorY, 270>
  }
  // binders on a wall shelf behind the desk
  box { <-150, DeskY + 60, 318>, <60, DeskY + 62, 340> texture { T_DeskTop } }
  #declare R = seed(7);
  #declare BX = -148;
  #while (BX < 55)
    #declare BW = 5 + 3*rand(R);
    #declare C = rand(R);
    box { <BX, DeskY + 62, 310>, <BX + BW - 0.4, DeskY + 62 + 30 + 2*rand(R), 338>
      texture {
        pigment { rgb
          #if (C < 0.25) <0.05, 0.12, 0.45>
          #else #if (C < 0.45) <0.55, 0.06, 0.04>
          #else #if (C < 0.65) <0.03, 0.03, 0.03>
          #else #if (C < 0.85) <0.75, 0.74, 0.70>
          #else <0.75, 0.55, 0.05> #end #end #end #end }
        finish { diffuse 0.7 specular 0.2 } } }
    box { <BX + 1, DeskY + 75, 309.9>, <BX + BW - 1.4, DeskY + 82, 310>
      texture { pigment { rgb 0.92 } } }
    #declare BX = BX + BW;
  #end
  // binders standing further back on the antenna's shelf
  #declare BX = -40;
  #while (BX < -20)
    #declare BW = 5 + 2.5*rand(R);
    #declare C = rand(R);
    box { <BX, ShelfTopY, 2>, <BX + BW - 0.3, ShelfTopY + 31, 30>
      texture {
        pigment { rgb
          #if (C < 0.35) <0.05, 0.12, 0.40>
          #else #if (C < 0.6) <0.03, 0.03, 0.03>
          #else <0.60, 0.08, 0.05> #end #end }
        finish { diffuse 0.7 specular 0.3 roughness 0.02 } } }
    box { <BX + 1.2, ShelfTopY + 20, 1.9>, <BX + BW - 1.5, ShelfTopY + 26, 2>
      texture { pigment { rgb 0.9 } } }
    #declare BX = BX + BW;
  #end
  // a small plant on the desk
  union {
    cylinder { <0, 0, 0>, <0, 14, 0>, 7 texture { pigment { rgb <0.55, 0.25, 0.12> } } }
    #declare I = 0;
    #while (I < 25)
      sphere { 0, 4 + 2*rand(R) translate <10*(rand(R) - 0.5), 17 + 14*rand(R), 10*(rand(R) - 0.5)>
        texture { pigment { rgb <0.08, 0.22 + 0.1*rand(R), 0.05> } finish { diffuse 0.7 specular 0.2 } } }
      #declare I = I + 1;
    #end
    translate <95, DeskY, 175>
  }
}

// ---------------------------------------------------------------------------
// Lights: warm ceiling panels, a soft desk lamp from the front left and a
// little cool daylight from the window
// ---------------------------------------------------------------------------
#if (Final)
  #declare AL = 6;
#else
  #declare AL = 3;
#end

#declare LampPos = <AntX - 55, ShelfTopY + 45, AntZ - 50>;
light_source {
  LampPos
  color rgb <1.0, 0.84, 0.66> * 1.5
  area_light x*22, z*22, AL, AL adaptive 1 jitter circular orient
  fade_distance 80 fade_power 2
}
// the lamp's shade, for the reflections on the copper
disc { LampPos + y*2, -y, 12
  texture { pigment { rgb <1.0, 0.85, 0.68> } finish { emission 2.5 diffuse 0 } } no_shadow }

#macro CeilingLight(X, Z, I)
  light_source {
    <X, CeilY - 3, Z>
    color rgb <1.0, 0.88, 0.72> * I
    area_light x*55, z*55, AL, AL adaptive 1 jitter circular orient
    fade_distance 200 fade_power 2
  }
  CeilingPanel(X, Z)
#end
CeilingLight(AntX - 40, AntZ + 60, 1.4)
CeilingLight(AntX + 110, AntZ + 200, 1.0)
CeilingLight(AntX - 40, AntZ - 150, 1.0)

light_source {
  <-258, FloorY + 170, 140>
  color rgb <0.75, 0.85, 1.0> * 0.5
  area_light z*150, y*140, AL, AL adaptive 1 jitter
  fade_distance 250 fade_power 2
}

// soft bounce under the upper shelf, so the access point's rear panel is not black
light_source {
  <AntX - 25, LowerTopY + 6, AntZ - 45>
  color rgb <1.0, 0.86, 0.7> * 0.35
  area_light x*20, y*10, AL, AL adaptive 1 jitter
  fade_distance 50 fade_power 2
  shadowless
}

// ---------------------------------------------------------------------------
// Camera: close up, a little below the shelf so the connector under it shows
// ---------------------------------------------------------------------------
#declare CamPos = <AntX - 11, 6.8, AntZ - 40>;
#declare LookAt = <AntX + 0.2, 7.3, AntZ>;
camera {
  perspective
  location CamPos
  look_at  LookAt
  right    x*image_width/image_height
  angle    33
  #if (Final)
    aperture 0.7
    blur_samples 8, 32
    confidence 0.9
    variance 1/256
    focal_point <AntX, RimY, AntZ - 0.5>
  #end
}

// ---------------------------------------------------------------------------
// Scene
// ---------------------------------------------------------------------------
object { Antenna translate <AntX, 0, AntZ> }
object { LowerGroup translate <AntX, 0, AntZ> }
object { Cables }
object { Shelves }
object { Room }
object { Office }
#declare Dummy = 0;
