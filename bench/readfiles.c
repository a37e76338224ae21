/* The floor for zephrane-make's time: a plain C program that lists a folder
 * and reads every visible regular file in it once, doing nothing with the
 * bytes. Prints the number of files and bytes read.
 *
 *   bench_readfiles FOLDER
 */
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    static char buffer[1 << 16];
    if (argc != 2) {
        fprintf(stderr, "usage: bench_readfiles FOLDER\n");
        return 2;
    }
    const int folder = open(argv[1], O_RDONLY | O_DIRECTORY);
    DIR *dir = folder < 0 ? NULL : fdopendir(folder);
    if (!dir) {
        perror(argv[1]);
        return 1;
    }
    long files = 0;
    long long bytes = 0;
    struct dirent *entry;
    while ((entry = readdir(dir)) != NULL) {
        if (entry->d_name[0] == '.')
            continue;
        const int file = openat(folder, entry->d_name, O_RDONLY);
        struct stat info;
        if (file < 0 || fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
            if (file >= 0)
                close(file);
            continue;
        }
        ssize_t got;
        while ((got = read(file, buffer, sizeof buffer)) > 0)
            bytes += got;
        close(file);
        ++files;
    }
    closedir(dir);
    printf("%ld files, %lld bytes\n", files, bytes);
    return 0;
}
