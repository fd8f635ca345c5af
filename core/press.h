#pragma once

namespace core {

struct PressState {
  double m1 = 0;  // the loads, kg
  double m2 = 0;
  double S1 = 0;  // the piston areas, cm²
  double S2 = 0;
  double p = 0;  // the load per area, kg/cm²; always a whole number

  bool operator==(const PressState&) const = default;
};

bool hasNoSolution(double S1, double m1);

// Stores p: the load sum divided by the area sum, both rounded first and the remainder dropped.
// On an error p keeps its value.
void computeLoadPerArea(PressState& press);

// The force on a piston, from the load per area and the piston's area in either order.
double force(double left, double right);

}  // namespace core
