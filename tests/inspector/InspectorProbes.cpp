/*
 * Builds the class descriptions of the probe components on the first call and returns the same
 * object from then on. The property names and types given here are what the inspector's rows and
 * editors are found by.
 */
#include "InspectorProbes.h"

#include "core/ClassBuilder.h"

const TClass& TProbe::StaticClass() {
    using P = TProbe;
    // A field named twice is both read and written directly. Font goes through methods, because
    // its setter copies into the font the probe owns.
    static const TClass& cls = TClassBuilder<P, TComponent>("TProbe")
                                   .Property("Tint", TypeInfo_TColor(), &P::Tint, &P::Tint)
                                   .Property("Pointer", TypeInfo_TCursor(), &P::Pointer, &P::Pointer)
                                   .Property("Tone", TypeInfo_TTone(), &P::Tone, &P::Tone)
                                   .Property("Flag", TypeInfo_Boolean(), &P::Flag, &P::Flag)
                                   .Property("Title", TypeInfo_TCaption(), &P::Title, &P::Title)
                                   .Property("Font", ClassInfoOf<TFont>(), &P::GetFont, &P::SetFont)
                                   .Property("FileName", TypeInfo_String(), &P::FileName, &P::FileName)
                                   .Property("FontName", TypeInfo_TFontName(), &P::FontName, &P::FontName)
                                   .Build();
    return cls;
}

const TClass& TPlayerChild::StaticClass() {
    // Adds no properties of its own to those of TMediaPlayer.
    static const TClass& cls = TClassBuilder<TPlayerChild, TMediaPlayer>("TPlayerChild").Build();
    return cls;
}
