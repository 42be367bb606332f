/*
 * Texts of the exceptions that property editors raise.
 */
#pragma once
// The framework's messages.
inline constexpr const char* SInvalidPropValue = "Invalid property value";
// Takes the lower bound first, then the upper.
inline constexpr const char* SOutOfRange = "Value must be between %d and %d";
inline constexpr const char* SCannotCreateName = "Cannot create a default method name for an unnamed component";
