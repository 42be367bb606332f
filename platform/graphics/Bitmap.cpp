/*
 * Keeps a picture as one GDI bitmap handle and converts it to and from pixel buffers and file
 * bytes. Loading, resizing, copying and colour changes all end in ReplaceHandle, which detaches
 * the canvas, deletes the old handle and takes the new one. The canvas has its own memory context,
 * opened on first drawing and closed by FreeContext, because a bitmap may be selected into only
 * one context at a time. Changed is called once the fields agree with the new handle.
 */
#include "graphics/Bitmap.h"

#include <QFile>
#include <algorithm>

#include "core/ClassBuilder.h"
#include "core/Format.h"
#include "graphics/BmpFormat.h"
#include "graphics/PixelBuffer.h"
#include "graphics/XpmFormat.h"
#include "windowing/DeviceContext.h"
#include "windowing/Drawing.h"

PTypeInfo TypeInfo_TPixelFormat() {
    static const TTypeInfo info =
        MakeEnumType("TPixelFormat", {"pfDevice", "pf1bit", "pf4bit", "pf8bit", "pf24bit", "pf32bit"});
    return &info;
}

// The canvas of a bitmap: a memory context with the bitmap selected, made when drawing
// starts and given up whenever the bitmap's handle is wanted elsewhere or replaced.
class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(const TBitmap& bitmap) : FBitmap(bitmap) {}
    // Runs before ~TCanvas, whose own SetHandle(nullptr) then finds no context left to restore.
    ~TBitmapCanvas() override { FreeContext(); }

    void FreeContext() {
        if (!HandleAllocated()) return;
        HDC dc = GetHandle();
        // The context must still exist here, since SetHandle puts its original font, pen and brush
        // back. The bitmap is deselected next, and only then can the context go. The canvas stays
        // usable: the next GetHandle opens a new context.
        SetHandle(nullptr);
        if (FOldBitmap) SelectObject(dc, FOldBitmap);
        FOldBitmap = nullptr;
        DeleteDC(dc);
    }

protected:
    void CreateHandle() override {
        HDC dc = CreateCompatibleDC(nullptr);
        // For an empty bitmap nothing is selected and FOldBitmap stays null, which FreeContext
        // checks.
        if (FBitmap.FHandle) FOldBitmap = SelectObject(dc, FBitmap.FHandle);
        SetHandle(dc);
    }

private:
    const TBitmap& FBitmap;
    HGDIOBJ FOldBitmap = nullptr;
};

const TClass& TBitmap::StaticClass() {
    static const TClass& cls = TClassBuilder<TBitmap, TGraphic>("TBitmap").Build();
    return cls;
}

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
    // The canvas goes first, because its destructor deselects the bitmap, and a GDI object must
    // not be deleted while it is selected into a context.
    FCanvas.reset();
    if (FHandle) DeleteObject(FHandle);
}

void TBitmap::FreeContext() const {
    if (FCanvas) static_cast<TBitmapCanvas&>(*FCanvas).FreeContext();
}

void TBitmap::ReplaceHandle(HBITMAP handle, int width, int height) {
    FreeContext();
    if (FHandle) DeleteObject(FHandle);
    FHandle = handle;
    // A null handle forces the size to 0 by 0 whatever was passed, so the size and GetEmpty agree.
    // Nothing is announced here; callers do that after setting their other fields.
    FWidth = handle ? width : 0;
    FHeight = handle ? height : 0;
}

TCanvas& TBitmap::Canvas() const {
    if (!FCanvas) {
        FCanvas = std::make_unique<TBitmapCanvas>(*this);
        FCanvas->OnChange = TNotifyEvent::Bind<&TBitmap::CanvasChanged>(const_cast<TBitmap*>(this));
    }
    return *FCanvas;
}

void TBitmap::CanvasChanged(TObject*) { Changed(); }

HBITMAP TBitmap::Handle() const {
    FreeContext();
    return FHandle;
}

void TBitmap::SetSize(int width, int height) {
    if (width == FWidth && height == FHeight) return;
    CheckPictureSize(width, height);
    HBITMAP handle = nullptr;
    if (width > 0 && height > 0) {
        const TPixelBuffer old = ReadBitmapPixels(FHandle);
        // The new buffer starts white and only the overlap is copied: growing 2x2 to 4x3 keeps the
        // 2x2 corner at the top left and leaves the rest white.
        TPixelBuffer pixels(width, height, 0xFFFFFFFFu);
        for (int y = 0; y < std::min(height, old.Height); ++y)
            for (int x = 0; x < std::min(width, old.Width); ++x) pixels.At(x, y) = old.At(x, y);
        handle = CreateBitmapFromPixels(pixels, FMonochrome);
    }
    ReplaceHandle(handle, width, height);
    Changed();
}

// Transparent, the colour of the bottom-left pixel is not drawn.
void TBitmap::Draw(TCanvas& canvas, const RECT& rect) const {
    if (GetEmpty()) return;
    if (GetTransparent()) {
        const TPixelBuffer pixels = ReadBitmapPixels(Handle());
        // The key is column 0 of the last row. Pixels equal to it are skipped wherever they lie,
        // not just those joined to the corner.
        const uint32_t key = pixels.At(0, pixels.Height - 1);
        StretchPixelsMasked(canvas.GetHandle(), rect, pixels, [key](uint32_t pixel) { return pixel == key; });
        return;
    }
    // Copies from the bitmap's own canvas context, with the copy mode of the target canvas.
    StretchBlt(canvas.GetHandle(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               Canvas().GetHandle(), 0, 0, FWidth, FHeight, canvas.GetCopyMode());
}

// Decoding finishes before TakeDecoded touches any field, so a file that is rejected leaves the
// current picture in place.
void TBitmap::LoadFromBytes(std::span<const uint8_t> data) { TakeDecoded(DecodeBmp(data)); }

void TBitmap::TakeDecoded(const TDecodedBmp& bmp) {
    ReplaceHandle(CreateBitmapFromPixels(bmp.Pixels, bmp.Monochrome), bmp.Pixels.Width, bmp.Pixels.Height);
    FMonochrome = bmp.Monochrome;
    switch (bmp.BitCount) {
        case 1: FPixelFormat = pf1bit; break;
        case 4: FPixelFormat = pf4bit; break;
        case 8: FPixelFormat = pf8bit; break;
        case 24: FPixelFormat = pf24bit; break;
        case 32: FPixelFormat = pf32bit; break;
        // A 16-bit file passes validation but has no matching format, so it becomes pfDevice and
        // is saved with 24 bits.
        default: FPixelFormat = pfDevice;
    }
    Changed();
}

std::vector<uint8_t> TBitmap::SaveToBytes() const {
    if (GetEmpty()) throw EInvalidGraphicOperation("Cannot save an empty bitmap");
    int bitCount = 24;
    switch (FPixelFormat) {
        case pf1bit: bitCount = 1; break;
        case pf4bit: bitCount = 4; break;
        case pf8bit: bitCount = 8; break;
        case pf32bit: bitCount = 32; break;
        default: break;
    }
    return EncodeBmp(ReadBitmapPixels(FHandle), bitCount);
}

void TBitmap::LoadFromResourceName(const std::string& name) {
    const QString base = QString::fromStdString(name);
    const QStringList candidates =
        base.startsWith(':') ? QStringList{base} : QStringList{":/" + base, ":/" + base + ".bmp", ":/" + base + ".xpm"};
    // The first candidate that opens decides the result: "logo" tries ":/logo", then ":/logo.bmp",
    // then ":/logo.xpm". If its data is malformed, the decoder's exception ends the search.
    for (const QString& path : candidates) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        const std::span data(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
        if (path.endsWith(".xpm", Qt::CaseInsensitive))
            TakeDecoded(DecodeXpm(data));
        else
            LoadFromBytes(data);
        return;
    }
    throw EInvalidGraphicOperation(Format("Resource %s not found", name));
}

void TBitmap::Assign(const TPersistent* source) {
    if (!source) {
        ReplaceHandle(nullptr, 0, 0);
        Changed();
        return;
    }
    // Tested before TGraphic, because a TBitmap is also a TGraphic and would otherwise be drawn
    // instead of copied with its format.
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) {
        if (bitmap == this) return;
        // Copying through pixels gives each bitmap a handle of its own, as both destructors delete
        // theirs.
        HBITMAP handle =
            bitmap->FHandle ? CreateBitmapFromPixels(ReadBitmapPixels(bitmap->FHandle), bitmap->FMonochrome) : nullptr;
        ReplaceHandle(handle, bitmap->FWidth, bitmap->FHeight);
        FMonochrome = bitmap->FMonochrome;
        FPixelFormat = bitmap->FPixelFormat;
        Changed();
        return;
    }
    if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) {
        // Emptying first makes SetSize build a fresh white bitmap. With an equal size it would
        // otherwise return early, and the old picture would show wherever the graphic draws
        // nothing.
        ReplaceHandle(nullptr, 0, 0);
        FMonochrome = false;
        FPixelFormat = pfDevice;
        SetSize(graphic->GetWidth(), graphic->GetHeight());
        Canvas().Draw(0, 0, graphic);
        Changed();
        return;
    }
    TGraphic::Assign(source);
}

void TBitmap::SetMonochrome(bool monochrome) {
    if (monochrome == FMonochrome) return;
    HBITMAP handle = FHandle ? CreateBitmapFromPixels(ReadBitmapPixels(FHandle), monochrome) : nullptr;
    ReplaceHandle(handle, FWidth, FHeight);
    FMonochrome = monochrome;
    // The format is overwritten along with the colour mode, so a caller that wants another depth
    // has to set it afterwards.
    FPixelFormat = monochrome ? pf1bit : pfDevice;
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    if (format == FPixelFormat) return;
    // Must precede the assignment below, because SetMonochrome(false) resets the format to
    // pfDevice. Choosing pf1bit for a colour bitmap leaves its pixels alone until it is saved.
    if (FMonochrome && format != pf1bit) SetMonochrome(false);
    FPixelFormat = format;
    Changed();
}
