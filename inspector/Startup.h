#pragma once
// The inspector's start-up and shut-down steps: the program's entry point calls the first
// before it creates any window and the second after the last one is gone.

// Makes the drawer registry and the cursor pictures and registers the inspector's property
// editors, component editor and value-list drawers. Only the first call does anything.
void ObjInspStartup();
// Frees what ObjInspStartup made, once, after the matching start-up. The editor registries
// belong to the framework and are not touched.
void ObjInspShutdown();
