/*
 * Defines the shared settings object, initialized from its members' default values.
 */
#include "core/FormatSettings.h"

TFormatSettings FormatSettings;
