#pragma once
// Makes every control class known by name, so that layouts can create them, and registers
// the colour and cursor identifiers that layouts and editors use.
void RegisterControlClasses();
