#pragma once
// Inputs no fuzzer reaches, made at test time: a device that never ends, a FIFO
// fed without end, a sparse file of 2 GB behind a valid header, standard input
// from a device, and PNG sheets whose text chunks would take gigabytes once
// inflated. The editor's load and paste and every command of the tool run the
// same table, each within the same bounds of time and memory.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/Resource_Use.h"
#include "support/Temp_Folder.h"

// Bounds every hostile input is read or refused within; a sanitized build
// runs several times slower.
constexpr double Hostile_Most_Seconds = Memory_Is_Measurable ? 1.0 : 10.0;
constexpr long Hostile_Most_MB = 100;

// Writes a header and then rows into a FIFO for as long as something reads
// it. The writer waits for a reader without blocking, so that a test that
// fails before the read still ends; it stops once the reader has gone.
class TFifo_Feeder {
public:
    explicit TFifo_Feeder(std::string Path_) : Path(std::move(Path_)) {
        signal(SIGPIPE, SIG_IGN);
        mkfifo(Path.c_str(), 0600);
        Writer = std::thread([this] { Feed(); });
    }
    ~TFifo_Feeder() {
        Stopping = true;
        Writer.join();
    }
    TFifo_Feeder(const TFifo_Feeder&) = delete;
    TFifo_Feeder& operator=(const TFifo_Feeder&) = delete;

    // Bytes written so far.
    std::size_t Written() const { return Count; }

private:
    void Feed() {
        int Handle = -1;
        while (!Stopping && Handle < 0) {
            Handle = open(Path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (Handle < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (Handle < 0) return;
        fcntl(Handle, F_SETFL, 0);
        const std::string Header = "16,255\r\n";
        if (write(Handle, Header.data(), Header.size()) > 0) Count += Header.size();
        std::string Rows;
        for (int I = 0; I < 4096; ++I) Rows += "0123456701234567\r\n";
        while (!Stopping) {
            const ssize_t Done = write(Handle, Rows.data(), Rows.size());
            if (Done <= 0) break;  // EPIPE: the reader has gone
            Count += static_cast<std::size_t>(Done);
        }
        close(Handle);
    }

    std::string Path;
    std::thread Writer;
    std::atomic<bool> Stopping{false};
    std::atomic<std::size_t> Count{0};
};

inline quint32 Png_Crc(const QByteArray& Bytes) {
    return static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(Bytes.constData()), static_cast<uInt>(Bytes.size())));
}

inline QByteArray Png_Chunk(const QByteArray& Type, const QByteArray& Data) {
    QByteArray Out(4, '\0');
    qToBigEndian(static_cast<quint32>(Data.size()), Out.data());
    QByteArray Crc(4, '\0');
    qToBigEndian(Png_Crc(Type + Data), Crc.data());
    return Out + Type + Data + Crc;
}

// A sheet of one sprite of 16 with a white cell at (0, 0) and Text_Chunks
// after its header.
inline QByteArray Png_With_Text(const QByteArray& Text_Chunks) {
    QImage Sheet(16, 16, QImage::Format_ARGB32);
    Sheet.fill(Qt::transparent);
    Sheet.setPixel(0, 0, qRgb(255, 255, 255));
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Sheet.save(&Buffer, "PNG");
    constexpr qsizetype After_Header = 8 + 25;  // the signature and IHDR
    return Bytes.left(After_Header) + Text_Chunks + Bytes.mid(After_Header);
}

// Count zTXt chunks, each of Text_Bytes of one letter, compressed.
inline QByteArray Compressed_Text_Chunks(int Count, qsizetype Text_Bytes) {
    const QByteArray Text(Text_Bytes, 'x');
    uLongf Size = compressBound(static_cast<uLong>(Text.size()));
    QByteArray Packed(static_cast<qsizetype>(Size), '\0');
    compress2(reinterpret_cast<Bytef*>(Packed.data()), &Size, reinterpret_cast<const Bytef*>(Text.constData()),
              static_cast<uLong>(Text.size()), 9);
    Packed.resize(static_cast<qsizetype>(Size));
    const QByteArray One = Png_Chunk("zTXt", QByteArray("Comment\0\0", 9) + Packed);
    return One.repeated(Count);
}

struct THostile_Input {
    const char* Name;
    // Makes the input in Folder and returns the path a user would give; a
    // FIFO's feeder is put in Feeder and runs until it is destroyed.
    std::function<std::string(const TTemp_Folder& Folder, std::unique_ptr<TFifo_Feeder>& Feeder)> Make;
    // The input reaches a command on its standard input (path "-" or
    // /dev/stdin) from the path Make gave.
    bool On_Standard_Input = false;
    // The PNG bytes a clipboard may hold; empty for the inputs that are no file's bytes.
    std::function<QByteArray()> Png_Bytes;
    // A sheet that from-png and the paste read for its pixels.
    bool Is_Png = false;
    // More bytes than a sprite file may hold: every sprite file command
    // refuses it for its size.
    bool Past_16_MB = true;
};

inline void PrintTo(const THostile_Input& Input, std::ostream* Out) { *Out << Input.Name; }

inline QByteArray Png_With_1000_Text_Chunks() { return Png_With_Text(Compressed_Text_Chunks(1000, 1 << 20)); }

inline QByteArray Png_With_One_Text_Chunk_Of_50_MB() {
    return Png_With_Text(Png_Chunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(50 << 20, 'x')));
}

inline std::string Written_Png(const TTemp_Folder& Folder, const char* Name, const QByteArray& Bytes) {
    const std::string Path = Folder.Path(Name);
    std::FILE* File = std::fopen(Path.c_str(), "wb");
    if (File != nullptr) {
        std::fwrite(Bytes.constData(), 1, static_cast<std::size_t>(Bytes.size()), File);
        std::fclose(File);
    }
    return Path;
}

inline std::vector<THostile_Input> Hostile_Inputs() {
    return {
        {"Dev_Zero",
         [](const TTemp_Folder&, std::unique_ptr<TFifo_Feeder>&) { return std::string("/dev/zero"); },
         false,
         {},
         false},
        {"Fifo_Fed_Endlessly",
         [](const TTemp_Folder& Folder, std::unique_ptr<TFifo_Feeder>& Feeder) {
             const std::string Path = Folder.Path("endless.spr");
             Feeder = std::make_unique<TFifo_Feeder>(Path);
             return Path;
         },
         false,
         {},
         false},
        {"Sparse_2_GB_With_A_Header",
         [](const TTemp_Folder& Folder, std::unique_ptr<TFifo_Feeder>&) {
             const std::string Path = Folder.Path("sparse.spr");
             const int Handle = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             const std::string Head = "16,1\r\n0123456701234567\r\n";
             if (Handle < 0 || write(Handle, Head.data(), Head.size()) != static_cast<ssize_t>(Head.size()) ||
                 ftruncate(Handle, off_t(2) << 30) != 0)
                 ADD_FAILURE() << "cannot make " << Path;
             if (Handle >= 0) close(Handle);
             return Path;
         },
         false,
         {},
         false},
        {"Standard_Input_From_Dev_Zero",
         [](const TTemp_Folder&, std::unique_ptr<TFifo_Feeder>&) { return std::string("/dev/zero"); },
         true,
         {},
         false},
        {"Png_With_1000_Text_Chunks",
         [](const TTemp_Folder& Folder, std::unique_ptr<TFifo_Feeder>&) {
             return Written_Png(Folder, "text_chunks.png", Png_With_1000_Text_Chunks());
         },
         false, Png_With_1000_Text_Chunks, true, false},
        {"Png_With_One_Text_Chunk_Of_50_MB",
         [](const TTemp_Folder& Folder, std::unique_ptr<TFifo_Feeder>&) {
             return Written_Png(Folder, "text_of_50_mb.png", Png_With_One_Text_Chunk_Of_50_MB());
         },
         false, Png_With_One_Text_Chunk_Of_50_MB, true, true},
    };
}

inline std::string Hostile_Input_Name(const testing::TestParamInfo<THostile_Input>& Info) { return Info.param.Name; }
