#pragma once
// A picture holds at most one graphic of any kind, loads a file by its extension and copies
// its graphic when assigned.
#include <memory>

#include "graphics/Bitmap.h"
#include "graphics/Icon.h"
#include "graphics/Metafile.h"

class TPicture : public TPersistent {
    OI_DECLARE_CLASS(TPicture)
public:
    TPicture();
    ~TPicture() override;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // The graphic held, or null.
    TGraphic* GetGraphic() const { return FGraphic.get(); }
    // Holds a copy of `graphic`; null removes the graphic.
    void SetGraphic(const TGraphic* graphic);
    // The graphic as that class; one of the class replaces any other graphic when asked.
    TBitmap& Bitmap();
    TIcon& Icon();
    TMetafile& Metafile();

    int GetWidth() const { return FGraphic ? FGraphic->GetWidth() : 0; }
    int GetHeight() const { return FGraphic ? FGraphic->GetHeight() : 0; }

    // The class is chosen by the extension; the picture is unchanged when loading fails.
    void LoadFromFile(const std::string& fileName);
    // Writes the graphic in its own format; nothing is written without a graphic.
    void SaveToFile(const std::string& fileName) const;
    // Copies a picture's graphic or a graphic; null removes the graphic.
    void Assign(const TPersistent* source) override;
    // A layout's `Bitmap = 'NAME'` loads the bitmap resource NAME (see
    // TBitmap::LoadFromResourceName), so a form can hold a picture compiled into the program.
    bool ReadLayoutValue(const std::string& name, const std::string& value) override;

    TNotifyEvent OnChange;

private:
    template <class G>
    G& GraphicAs();
    void Hold(std::unique_ptr<TGraphic> graphic);
    void GraphicChanged(TObject* sender);

    std::unique_ptr<TGraphic> FGraphic;
};
