/*
 * Changes attributes alone; values are handled by the parent classes.
 */
#include "framework/PlainEditors.h"

TPropertyAttributes TTabOrderProperty::GetAttributes() { return {}; }

TPropertyAttributes TCaptionProperty::GetAttributes() { return {paMultiSelect, paAutoUpdate, paRevertable}; }
