#pragma once
// The property editing framework: the designer interface, property editors and their
// registry, the enumeration of the properties common to a selection, the basic editors,
// the event editor, component editors and custom modules.
#include "framework/Callbacks.h"
#include "framework/ClassEditor.h"
#include "framework/ComponentEditors.h"
#include "framework/ComponentList.h"
#include "framework/CustomModule.h"
#include "framework/EditorClass.h"
#include "framework/EditorRegistry.h"
#include "framework/Enumeration.h"
#include "framework/FloatEditor.h"
#include "framework/FormDesigner.h"
#include "framework/Messages.h"
#include "framework/MethodEditor.h"
#include "framework/OrdinalEditors.h"
#include "framework/PropInfoList.h"
#include "framework/PropertyEditor.h"
#include "framework/SetEditors.h"
#include "framework/StringEditor.h"
