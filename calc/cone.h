#pragma once
// The flat cone pattern as it is cut and rolled. The pattern is a circular sector of radius R
// (the cone's slant) whose first edge runs from the centre to the left and whose second runs
// down to the right at an angle φ below the horizontal; its height from the top of the arc to
// the end of the second edge is H = R (1 + sin φ). So the sector spans θ = 180° + φ, and rolled
// up it makes a cone of base radius R θ / 360°.

#include "discone.h"

namespace calc {

// Lengths in centimetres, angles in radians.
struct ConePattern {
    double radius = 0.0;      // R, the sector's radius and the cone's slant
    double edgeDrop = 0.0;    // φ, the second edge below the horizontal
    double sectorAngle = 0.0; // θ = π + φ
    double baseRadius = 0.0;  // of the rolled cone
    double halfAngle = 0.0;   // of the rolled cone, between its axis and its side
    double height = 0.0;      // of the rolled cone, apex to base
    double chord = 0.0;       // between the two edges' outer ends
    double arcLength = 0.0;   // of the sector's arc, the base circle's circumference
};

// The pattern of a design, from its pattern radius and height. A design whose radius rounds to
// nothing gives an empty pattern.
ConePattern conePattern(const Design &design);

double toDegrees(double radians);

} // namespace calc
