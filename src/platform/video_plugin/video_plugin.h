#pragma once

// The C interface of the video plug-in, libcorvessa-video.so. The game loads it when the first video is opened, so
// that a run without videos never pays for the codec libraries. Everything here is called from one thread at a time.

#ifdef __cplusplus
extern "C" {
#endif

/// Goes up whenever a function below changes its meaning. A plug-in of another version is not used.
#define CORVESSA_VIDEO_VERSION 1

typedef struct CorvessaVideo CorvessaVideo;  // NOLINT(modernize-use-using): C callers read this header too

int corvessa_video_version(void);

/// Opens the first video stream of a file, or gives null; `corvessa_video_error(null)` then says why.
CorvessaVideo* corvessa_video_open(const char* file);
void corvessa_video_close(CorvessaVideo* video);

/// In pixels; the same for every frame.
int corvessa_video_width(const CorvessaVideo* video);
int corvessa_video_height(const CorvessaVideo* video);

/// Decodes the next frame in presentation order into `rgba`: width x height pixels of four bytes, rows from the top,
/// opaque. `seconds` is when it is shown, from the start of the file. Gives 1 for a frame, 0 at the end, -1 on a fault.
int corvessa_video_next_frame(CorvessaVideo* video, unsigned char* rgba, double* seconds);

/// Goes back to the first frame. Gives 0, or -1 on a fault.
int corvessa_video_rewind(CorvessaVideo* video);

/// What went wrong last with this video, or with the last open on this thread for null. Empty when nothing did.
const char* corvessa_video_error(const CorvessaVideo* video);

#ifdef __cplusplus
}
#endif
