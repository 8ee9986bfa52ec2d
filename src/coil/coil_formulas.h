#pragma once

// The four coil formulas, in millimetres, megahertz, nanohenries and
// picofarads. Inputs arrive in single precision as the window holds them.
double Inductance(float L, float D, float N);
double SelfCapacitance(float L, float D);
double SelfResonance(double Lnh, double Cpf);
double UnloadedQ(float L, float D, float d, float N, float f);
